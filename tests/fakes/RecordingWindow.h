// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A window that records what the logic asks of it, in order, as readable lines:
//   setText lblMessage "Он вас заметил!"   show BitBtn2   hide BitBtn8   warn "..."   info "..."
// It also keeps the latest text and visibility of each control, as the real window would
// show them. Registers itself for its lifetime.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "WindowOps.h"

class RecordingWindow final : public uGameLogic::TWindowOps {
 public:
  RecordingWindow() { uGameLogic::SetWindowOps(this); }
  ~RecordingWindow() override { uGameLogic::SetWindowOps(nullptr); }
  RecordingWindow(const RecordingWindow&) = delete;
  RecordingWindow& operator=(const RecordingWindow&) = delete;

  void SetText(uGameLogic::TControl control, std::string_view text) override {
    texts[control] = std::string(text);
    calls.push_back("setText " + Name(control) + " \"" + std::string(text) + "\"");
  }
  void SetVisible(uGameLogic::TControl control, bool visible) override {
    visibility[control] = visible;
    calls.push_back((visible ? "show " : "hide ") + Name(control));
  }
  void ShowMessage(uGameLogic::TMessageIcon icon, std::string_view text) override {
    const bool warning = icon == uGameLogic::TMessageIcon::Warning;
    calls.push_back((warning ? "warn \"" : "info \"") + std::string(text) + "\"");
  }

  // The latest text of a control, or "" if the logic never wrote it.
  std::string Text(uGameLogic::TControl control) const {
    const auto it = texts.find(control);
    return it == texts.end() ? std::string() : it->second;
  }
  // Visibility as last set, or fallback if the logic never touched the control.
  bool Visible(uGameLogic::TControl control, bool fallback) const {
    const auto it = visibility.find(control);
    return it == visibility.end() ? fallback : it->second;
  }

  std::vector<std::string> calls;
  std::map<uGameLogic::TControl, std::string> texts;
  std::map<uGameLogic::TControl, bool> visibility;

 private:
  static std::string Name(uGameLogic::TControl control) {
    return std::string(uGameLogic::ControlName(control));
  }
};
