// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "object_groups.h"

#include <utility>

namespace {

// Sorts the object files of a profile into named groups by path. The program's own path is tested
// first, then the plugins folder, then the file name against a table of prefixes, and what is left
// falls into a catch-all. The list of group names is built from the same table, so a group that
// can be returned is also listed. Names are handed out as references to strings with static
// lifetime.
const std::string kProgram = "the program's own code";
const std::string kOther = "other";
const std::string kPlugins = "Qt platform plugin (xcb) and other plugins";

// Object file names starting with one of the prefixes belong to the group.
const std::vector<std::pair<std::string, std::vector<std::string>>>& Groups() {
  // A prefix runs as far as it must to tell names apart: "libz." takes libz.so.1 but not
  // libzstd.so.1.
  static const std::vector<std::pair<std::string, std::vector<std::string>>> groups = {
      {"dynamic loading and relocation (ld.so)", {"ld-linux"}},
      {"fonts (fontconfig, expat, freetype, harfbuzz)",
       {"libfontconfig", "libexpat", "libfreetype", "libharfbuzz", "libgraphite2", "libbrotli"}},
      {"JPEG decoding (libjpeg)", {"libjpeg"}},
      {"PNG decoding and zlib", {"libpng", "libz."}},
      {"Qt Core", {"libQt6Core"}},
      {"Qt Gui", {"libQt6Gui"}},
      {"Qt Widgets", {"libQt6Widgets"}},
      {kPlugins, {"libQt6XcbQpa"}},
      {"Qt D-Bus", {"libQt6DBus"}},
      {"X11 client libraries (xcb, xkbcommon)",
       {"libxcb", "libX11", "libXau", "libXdmcp", "libxkbcommon", "libXext", "libXrender", "libXi",
        "libSM", "libICE"}},
      {"GLib (Qt's event dispatcher)", {"libglib", "libgthread", "libpcre2"}},
      {"ICU", {"libicu"}},
      {"C and C++ runtime (libc, libstdc++, libm)",
       {"libc.so", "libm.so", "libstdc++", "libgcc_s"}},
  };
  return groups;
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

const std::vector<std::string>& ObjectGroupNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const auto& group : Groups()) all.push_back(group.first);
    all.push_back(kProgram);
    all.push_back(kOther);
    return all;
  }();
  return names;
}

const std::string& ObjectGroup(const std::string& objectPath, const std::string& programPath) {
  // Whole paths are compared, so another spelling of the same file's path does not match.
  if (objectPath == programPath) return kProgram;
  const std::string name = BaseName(objectPath);
  // Qt's plugins are loaded from its plugins folder, whatever their file names.
  if (objectPath.find("/qt6/plugins/") != std::string::npos) return kPlugins;
  // Bound by reference because group is returned: a copy of the entry would leave the caller a
  // dangling reference.
  for (const auto& [group, prefixes] : Groups()) {
    for (const std::string& prefix : prefixes) {
      if (name.rfind(prefix, 0) == 0) return group;
    }
  }
  return kOther;
}
