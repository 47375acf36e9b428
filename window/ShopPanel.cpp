// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShopPanel.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "FormDescription.h"
#include "HintTimer.h"
#include "JpegDecoder.h"
#include "PictureLabel.h"
#include "ShopFront.h"
#include "uGameLogic.h"
#include "ui_ShopPanel.h"

namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TShopPanel::TShopPanel(QWidget* window) : ui(std::make_unique<Ui::TShopPanel>()) {
  // Described before it joins the window: the window's screen reader side would otherwise
  // take the panel's accessible role before the description gives it one.
  ui->setupUi(this);
  defaultButton = DesignedDefaultButton(this);
  ApplyFormDescription(this);
  setParent(window);
  hide();
  // Decoded when the shop is first opened, not at start-up, so the shop costs nothing until
  // it is used.
  ShowPicture(ui->Image2, DecodeJpegResource(PictureOf(ui->Image2)));
  ShowOffers();
  WatchThePointer();
  connect(ui->BitBtn7, &QPushButton::clicked, this, &TShopPanel::DoneClicked);
  connect(ui->BitBtn9, &QPushButton::clicked, this, &TShopPanel::BitBtn9Click);
}

TShopPanel::~TShopPanel() = default;

bool TShopPanel::IsOpen() const {
  return !isHidden();
}

void TShopPanel::Open() {
  show();
  raise();
  ui->BitBtn7->setFocus(Qt::OtherFocusReason);
}

void TShopPanel::Close() {
  hide();
}

// A screen reader reading the label alone hears what the number is ("Деньги: $340").
void TShopPanel::SetMoney(const QString& money) {
  ui->lblCredits2->setText(money);
  FitToText(ui->lblCredits2);
  NameFigures(this);
}

QPushButton* TShopPanel::DefaultButton() const {
  return defaultButton;
}

// The buy buttons take their caption, hint and description line from the game's offers, and
// buy them. A screen reader speaks each button with its hint, or with its description line.
void TShopPanel::ShowOffers() {
  for (const uGameLogic::TShopOffer& offer : uGameLogic::kShopOffers) {
    auto* button = findChild<QPushButton*>(FromUtf8(offer.button));
    button->setText(QString::fromStdString(uGameLogic::OfferCaption(offer)));
    button->setToolTip(FromUtf8(offer.hint));
    button->setProperty("description", FromUtf8(uGameLogic::DescriptionLine(offer)));
    connect(button, &QPushButton::clicked, this, [this, &offer] { Buy(offer); });
  }
  for (QPushButton* button : findChildren<QPushButton*>()) {
    const QString hint = button->toolTip();
    button->setAccessibleDescription(hint.isEmpty() ? button->property("description").toString()
                                                    : hint);
  }
}

// The MouseMove handlers of the panel, its picture and its buttons, as one filter. Moves over
// the labels are swallowed by them (they do not track the pointer), so pointing at a label
// changes nothing.
void TShopPanel::WatchThePointer() {
  const QList<QPushButton*> buttons = findChildren<QPushButton*>();
  QWidgetList tracked(buttons.begin(), buttons.end());
  tracked << this << ui->Image2;
  for (QWidget* widget : tracked) {
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
  }
  // Installed after the panel's filter, so it sees each move before the panel consumes it.
  auto* hints =
      new THintTimer(property("hintWakeUpMs").toInt(), property("hintShownMs").toInt(), this);
  for (const uGameLogic::TShopOffer& offer : uGameLogic::kShopOffers) {
    hints->Watch(findChild<QPushButton*>(FromUtf8(offer.button)));
  }
}

// Buttons write their description, the picture and the bare panel clear it. A button's move
// is consumed, so it never reaches the panel beneath. Tab onto a button writes what pointing
// at it writes; the focus the panel gives "Готово" on opening, or gets back from a box, leaves
// the line as it is, as a pointer at rest does.
bool TShopPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button != nullptr && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
      ui->Label6->setText(button->property("description").toString());
    }
    return false;
  }
  if (event->type() != QEvent::MouseMove) return QWidget::eventFilter(watched, event);
  if (watched == this || watched == ui->Image2) {
    ui->Label6->clear();
    return false;
  }
  if (auto* button = qobject_cast<QPushButton*>(watched)) {
    ui->Label6->setText(button->property("description").toString());
    return true;
  }
  return false;
}

void TShopPanel::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) {
    QWidget::keyPressEvent(event);
    return;
  }
  ui->BitBtn7->click();
  event->accept();
}

// A refusal shows its own box, which a screen reader reads.
void TShopPanel::Buy(const uGameLogic::TShopOffer& offer) {
  if (uGameLogic::BuyOffer(offer)) {
    emit Purchased(QString::fromStdString(uGameLogic::PurchaseAnnouncement(offer)));
  }
}

void TShopPanel::BitBtn9Click() {
  uGameLogic::ShowInventory();
}
