// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The game's window for the screen reader test: the same form as the game, with chance pinned
// and a purse to shop with, telling on its standard output what it shows.
//
// - Seeds come from a counter instead of the clock, so every run plays the same game.
// - The game starts with $2000, enough for the shop even after a lost fight or two.
// - Each story text, money figure and message box the logic writes is printed as one JSON
//   line ({"story": "..."}, {"money": "$1500"}, {"box": "..."}), before it is shown, so
//   the test knows the exact text the screen reader must speak.
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "uGame.h"
#include "uGameLogic.h"

namespace {

constexpr std::int32_t kStartingMoney = 2000;

class TTellingWindow final : public uGameLogic::TWindowOps {
 public:
  explicit TTellingWindow(TfrmGame& form) : form(form) {}

  void SetText(uGameLogic::TControl control, std::string_view text) override {
    if (control == uGameLogic::TControl::lblMessage) Tell("story", text);
    if (control == uGameLogic::TControl::lblCredits) Tell("money", text);
    form.SetText(control, text);
  }
  void SetVisible(uGameLogic::TControl control, bool visible) override {
    form.SetVisible(control, visible);
  }
  void ShowMessage(uGameLogic::TMessageIcon icon, std::string_view text) override {
    form.ShowMessage(icon, text);
  }

  // Boxes come through the window operations too, but the form breaks their lines as it shows
  // them (LF for the game's CR LF): each is told from the form's box handler as it is shown,
  // and the handler then lets the form show its real box.
  void TellBoxes() {
    form.SetMessageBoxHandler([this](uGameLogic::TMessageIcon icon, const QString& text) {
      TTellingWindow* const self = this;  // the handler is replaced below, while it runs
      const std::string shown = text.toStdString();
      Tell("box", shown);
      self->form.SetMessageBoxHandler({});
      self->form.ShowMessage(icon, shown);
      self->TellBoxes();
    });
  }

  static void Tell(const char* kind, std::string_view text) {
    const QJsonObject line{
        {QLatin1String(kind), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))}};
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
  }

  TfrmGame& form;
};

}  // namespace

int main(int argc, char* argv[]) {
  std::uint32_t nextSeed = 1;
  uGameLogic::SetSeedSource([&nextSeed] { return nextSeed++; });
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Gloamrun"));
  TfrmGame form;
  TTellingWindow telling(form);
  uGameLogic::SetWindowOps(&telling);
  telling.TellBoxes();
  uGameLogic::ChangeMoney(kStartingMoney);
  form.show();
  // No window manager hands out the focus here.
  form.activateWindow();
  const int result = QApplication::exec();
  uGameLogic::SetWindowOps(nullptr);
  return result;
}
