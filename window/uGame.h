// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one window of the game, frmGame: the main area, the shop panel over it, the handlers
// that drive the game, and the window operations the game logic writes through.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "WindowOps.h"

class QPushButton;
class QLabel;
class TStoryAnnouncer;
namespace uGameLogic {
struct TShopOffer;
}
namespace Ui {
class TfrmGame;
class TShopPanel;
}  // namespace Ui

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
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn8Click();
  void BitBtn7Click();
  void BitBtn3Click();
  void BitBtn4Click();
  void BitBtn5Click();
  void BitBtn6Click();
  void BitBtn9Click();

  void PassFocus(QPushButton* button);
  void MarkDefaultButton(QWidget* focused);
  QPushButton* DefaultButton() const;
  void ShowTitlePicture();
  void BuildShopPanel();
  void OpenShop();
  void CloseShop();
  void ShowDescription(const QString& text);
  bool FilterShopEvent(QObject* watched, QEvent* event);
  QLabel* LabelFor(uGameLogic::TControl control) const;
  void NameFigures();
  void Buy(const uGameLogic::TShopOffer& offer);

  std::unique_ptr<Ui::TfrmGame> ui;
  std::unique_ptr<Ui::TShopPanel> shop;  // built when the shop first opens
  QWidget* shopPanel = nullptr;
  QString description;  // the last text of the description line, kept while it is not built
  QPointer<QWidget> focusBeforeShop;
  TMessageBoxFn messageBox;
  TStoryAnnouncer* announcer;  // speaks story texts and purchases to a screen reader
};
