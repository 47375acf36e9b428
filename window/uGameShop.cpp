// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shop panel of frmGame: built when it first opens, it covers the whole client area;
// while it is shown the main area beneath is hidden too, so Tab, Enter and Space reach only
// the panel's controls and nothing in the main area happens unseen.
#include <QApplication>
#include <QEvent>
#include <QPushButton>

#include "FormDescription.h"
#include "HintTimer.h"
#include "JpegDecoder.h"
#include "ShopFront.h"
#include "StoryAnnouncer.h"
#include "uGame.h"
#include "uGameLogic.h"
#include "ui_ShopPanel.h"
#include "ui_uGame.h"

using uGameLogic::TControl;

namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

bool TfrmGame::ShopIsOpen() const {
  return shopPanel != nullptr && !shopPanel->isHidden();
}

void TfrmGame::BitBtn8Click() {
  uGameLogic::VisitShop();
}

void TfrmGame::BitBtn7Click() {
  SetVisible(TControl::ShopPanel, false);
}

void TfrmGame::BitBtn3Click() {
  Buy(uGameLogic::kShopOffers[0]);
}
void TfrmGame::BitBtn4Click() {
  Buy(uGameLogic::kShopOffers[1]);
}
void TfrmGame::BitBtn5Click() {
  Buy(uGameLogic::kShopOffers[2]);
}
void TfrmGame::BitBtn6Click() {
  Buy(uGameLogic::kShopOffers[3]);
}

// A refusal shows its box, which a screen reader reads; a purchase shows nothing but the new
// figures, so it is announced with what was bought and the money left.
void TfrmGame::Buy(const uGameLogic::TShopOffer& offer) {
  if (uGameLogic::BuyOffer(offer)) {
    announcer->Announce(QString::fromStdString(uGameLogic::PurchaseAnnouncement(offer)));
  }
}

void TfrmGame::BitBtn9Click() {
  uGameLogic::ShowInventory();
}

void TfrmGame::BuildShopPanel() {
  // Described before it joins the form: the form's screen reader side would otherwise take the
  // panel's accessible role before the description gives it one.
  shopPanel = new QWidget;
  shop = std::make_unique<Ui::TShopPanel>();
  shop->setupUi(shopPanel);
  shopPanel->setParent(this);
  shopPanel->hide();
  ApplyFormDescription(shopPanel);
  QPalette black = shopPanel->palette();
  black.setColor(QPalette::Window, Qt::black);
  shopPanel->setPalette(black);

  // Decoded now, not at start-up, so the shop costs nothing until it is first used.
  const TJpegResult picture = DecodeJpegResource(QStringLiteral(":/pictures/shop.jpg"));
  if (!picture.image.isNull()) {
    shop->Image2->setPixmap(QPixmap::fromImage(picture.image));
  } else {
    qWarning("Gloamrun: shop picture not shown: %s", qUtf8Printable(picture.error));
  }
  shop->lblCredits2->setText(ui->lblCredits->text());
  FitToText(shop->lblCredits2);
  shop->Label6->setText(description);

  // The buy buttons take their caption, hint and description line from the game's offers.
  for (const uGameLogic::TShopOffer& offer : uGameLogic::kShopOffers) {
    auto* button = shopPanel->findChild<QPushButton*>(FromUtf8(offer.button));
    button->setText(FromUtf8(offer.caption));
    button->setToolTip(FromUtf8(offer.hint));
    button->setProperty("description", FromUtf8(uGameLogic::DescriptionLine(offer)));
  }
  // A screen reader speaks each button with its hint, or with its own description line.
  for (QPushButton* button : shopPanel->findChildren<QPushButton*>()) {
    const QString hint = button->toolTip();
    button->setAccessibleDescription(hint.isEmpty() ? button->property("description").toString()
                                                    : hint);
  }
  NameFigures();

  connect(shop->BitBtn3, &QPushButton::clicked, this, &TfrmGame::BitBtn3Click);
  connect(shop->BitBtn4, &QPushButton::clicked, this, &TfrmGame::BitBtn4Click);
  connect(shop->BitBtn5, &QPushButton::clicked, this, &TfrmGame::BitBtn5Click);
  connect(shop->BitBtn6, &QPushButton::clicked, this, &TfrmGame::BitBtn6Click);
  connect(shop->BitBtn7, &QPushButton::clicked, this, &TfrmGame::BitBtn7Click);
  connect(shop->BitBtn9, &QPushButton::clicked, this, &TfrmGame::BitBtn9Click);

  // Moves over the labels are swallowed by them, so pointing at a label changes nothing.
  for (QWidget* tracked :
       {shopPanel, static_cast<QWidget*>(shop->Image2), static_cast<QWidget*>(shop->BitBtn3),
        static_cast<QWidget*>(shop->BitBtn4), static_cast<QWidget*>(shop->BitBtn5),
        static_cast<QWidget*>(shop->BitBtn6), static_cast<QWidget*>(shop->BitBtn7),
        static_cast<QWidget*>(shop->BitBtn9)}) {
    tracked->setMouseTracking(true);
    tracked->installEventFilter(this);
  }
  // Installed after the form's filter, so it sees each move before the form consumes it.
  auto* hints = new THintTimer(shopPanel);
  for (QWidget* buy : {shop->BitBtn3, shop->BitBtn4, shop->BitBtn5, shop->BitBtn6}) {
    hints->Watch(buy);
  }
}

void TfrmGame::OpenShop() {
  if (ShopIsOpen()) return;
  if (shopPanel == nullptr) BuildShopPanel();
  focusBeforeShop = focusWidget();
  ui->MainArea->hide();
  shopPanel->show();
  shopPanel->raise();
  shop->BitBtn7->setFocus(Qt::OtherFocusReason);
  MarkDefaultButton(shop->BitBtn7);
}

void TfrmGame::CloseShop() {
  if (!ShopIsOpen()) return;
  shopPanel->hide();
  ui->MainArea->show();
  // Back to the control that opened the shop, or to the main button if it is gone.
  QWidget* back = focusBeforeShop;
  if (back == nullptr || back->isHidden() || !back->isEnabled()) back = ui->BitBtn1;
  back->setFocus(Qt::OtherFocusReason);
  MarkDefaultButton(back);
}

void TfrmGame::ShowDescription(const QString& text) {
  description = text;
  if (shop != nullptr) shop->Label6->setText(text);
}

bool TfrmGame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove && shop != nullptr) return FilterShopEvent(watched, event);
  return QWidget::eventFilter(watched, event);
}

// The MouseMove handlers of the panel: buttons write their description, the picture and the
// bare panel clear it. A button's move is consumed, so it never reaches the panel beneath.
bool TfrmGame::FilterShopEvent(QObject* watched, QEvent*) {
  if (watched == shopPanel || watched == shop->Image2) {
    ShowDescription(QString());
    return false;
  }
  if (auto* button = qobject_cast<QPushButton*>(watched)) {
    ShowDescription(button->property("description").toString());
    return true;
  }
  return false;
}
