// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shop panel (ShopPanel.ui): it lies over the whole client area of the window it is put
// in, with the shop picture, the money, the description line and the buy buttons. Its buy
// buttons are the game's offers; they and "Инвентарь" call the game logic themselves. The
// description line follows the pointer, and the keyboard focus as Tab moves it; the buy
// buttons show their hints after a rest (HintTimer.h). Escape is the panel's cancel key: it
// presses "Готово" (a hint on screen takes the Escape for itself).
//
// It knows nothing of the window it lies in: that window opens and closes it, gives it the
// money to show, hears when "Готово" is pressed and speaks its purchases.
#pragma once

#include <QWidget>
#include <memory>

class QPushButton;
namespace Ui {
class TShopPanel;
}
namespace uGameLogic {
struct TShopOffer;
}

class TShopPanel final : public QWidget {
  Q_OBJECT

 public:
  // Built hidden, over window; the shop picture is decoded now.
  explicit TShopPanel(QWidget* window);
  ~TShopPanel() override;

  bool IsOpen() const;
  // Shows the panel over everything else of the window and gives "Готово" the focus.
  void Open();
  void Close();
  // The money as the window shows it ("$340").
  void SetMoney(const QString& money);
  // The button ShopPanel.ui marks default ("Готово"), drawn as the default button while
  // nothing else of the panel is focused.
  QPushButton* DefaultButton() const;

 signals:
  // "Готово" was pressed.
  void DoneClicked();
  // A purchase shows nothing but the new figures: these words tell a screen reader what was
  // bought and the money left.
  void Purchased(const QString& announcement);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowOffers();
  void WatchThePointer();
  void Buy(const uGameLogic::TShopOffer& offer);
  void BitBtn9Click();

  std::unique_ptr<Ui::TShopPanel> ui;
  QPushButton* defaultButton = nullptr;  // as ShopPanel.ui marks it
};
