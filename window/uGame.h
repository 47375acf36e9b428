// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one window of the game, frmGame: the main area, the handlers that drive the game, and
// the window operations the game logic writes through. The shop panel over the main area is
// a class of its own (ShopPanel.h), which this form makes, opens and closes.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "WindowOps.h"

class QPushButton;
class QLabel;
class TShopPanel;
class TStoryAnnouncer;
namespace Ui {
class TfrmGame;
}

class TfrmGame final : public QWidget, public uGameLogic::TWindowOps {
  Q_OBJECT

 public:
  // Builds the window from its description and runs FormCreate; registers itself as the
  // window the logic writes to, until it is destroyed.
  explicit TfrmGame(QWidget* parent = nullptr);
  ~TfrmGame() override;

  // Window operations.
  void SetText(uGameLogic::TControl control, std::string_view text) override;
  void SetVisible(uGameLogic::TControl control, bool visible) override;
  void ShowMessage(uGameLogic::TMessageIcon icon, std::string_view text) override;

  // Replaces the modal message box, e.g. by a recorder in tests; an empty function restores
  // the real box.
  using TMessageBoxFn = std::function<void(uGameLogic::TMessageIcon, const QString&)>;
  void SetMessageBoxHandler(TMessageBoxFn handler);

  // Controls by the names of the window description; null for a shop control before the
  // shop has first been opened.
  QWidget* Control(const char* name) const;
  bool ShopIsOpen() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormCreate();
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn8Click();
  void BitBtn7Click();

  void PassFocus(QPushButton* button);
  void MarkDefaultButton(QWidget* focused);
  QPushButton* DefaultButton() const;
  void BuildShopPanel();
  void OpenShop();
  void CloseShop();
  QLabel* LabelFor(uGameLogic::TControl control) const;

  std::unique_ptr<Ui::TfrmGame> ui;
  QPushButton* defaultButton = nullptr;  // the main area's, as uGame.ui marks it
  TShopPanel* shopPanel = nullptr;       // built when the shop first opens
  QPointer<QWidget> focusBeforeShop;
  TMessageBoxFn messageBox;
  TStoryAnnouncer* announcer;  // speaks story texts and purchases to a screen reader
};
