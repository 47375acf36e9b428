// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uGame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include "FormDescription.h"
#include "GameResources.h"
#include "PictureLabel.h"
#include "ScreenFit.h"
#include "ShopFront.h"
#include "ShopPanel.h"
#include "StartupPrefetch.h"
#include "StoryAnnouncer.h"
#include "WindowPlacement.h"
#include "uGameLogic.h"
#include "ui_uGame.h"

using uGameLogic::TControl;
using uGameLogic::TMessageIcon;

TfrmGame::TfrmGame(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TfrmGame>()), announcer(new TStoryAnnouncer(this)) {
  RegisterGameResources();
  ui->setupUi(this);
  defaultButton = DesignedDefaultButton(ui->MainArea);
  StartupPrefetch::FitTitleInto(FitsPicture(ui->Image1) ? ui->Image1->size() : QSize());
  ApplyFormDescription(this);
  setFixedSize(size());  // the client area that uGame.ui gives
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  // uic sizes a window from its description but leaves its place to the program; on a
  // screen too small for it, the client area scrolls (ScreenFit.h).
  auto* fit = new TScreenFit(this);
  new TWindowPlacement(this, QPoint(GLOAMRUN_FORM_X, GLOAMRUN_FORM_Y),
                       [fit](QRect available, QMargins frame) { fit->Fit(available, frame); });
  // Decoded and fitted on the prefetch's helper thread while the form was being built.
  ShowPicture(ui->Image1, StartupPrefetch::TakeTitlePicture());
  NameFigures(ui->MainArea);

  connect(ui->BitBtn1, &QPushButton::clicked, this, &TfrmGame::BitBtn1Click);
  connect(ui->BitBtn2, &QPushButton::clicked, this, &TfrmGame::BitBtn2Click);
  connect(ui->BitBtn8, &QPushButton::clicked, this, &TfrmGame::BitBtn8Click);
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { MarkDefaultButton(now); });
  // BitBtn1, first in the tab order, holds the focus when the window is first activated.
  ui->BitBtn1->setFocus(Qt::OtherFocusReason);
  MarkDefaultButton(ui->BitBtn1);

  uGameLogic::SetWindowOps(this);
  FormCreate();
}

TfrmGame::~TfrmGame() {
  // Closing the window moves the focus while its controls are being destroyed.
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
  if (&uGameLogic::WindowOps() == this) uGameLogic::SetWindowOps(nullptr);
}

void TfrmGame::FormCreate() {
  uGameLogic::InitTexts();
  uGameLogic::NewGame();
}

void TfrmGame::BitBtn1Click() {
  uGameLogic::PressMainButton();
  PassFocus(ui->BitBtn2->isHidden() ? ui->BitBtn1 : ui->BitBtn2);
}

void TfrmGame::BitBtn2Click() {
  uGameLogic::SkipEncounter();
  if (ui->BitBtn2->isHidden()) PassFocus(ui->BitBtn1);
}

// The button takes the real keyboard focus, so Enter and Space both press the button that
// is drawn as focused.
void TfrmGame::PassFocus(QPushButton* button) {
  button->setFocus(Qt::OtherFocusReason);
}

QPushButton* TfrmGame::DefaultButton() const {
  return ShopIsOpen() ? shopPanel->DefaultButton() : defaultButton;
}

// The focused push button is drawn as the default button; with anything else focused the
// window's default button is.
void TfrmGame::MarkDefaultButton(QWidget* focused) {
  // The focus inside a message box is the box's own business. Only the game's buttons are
  // walked: a box being destroyed is a child of the form too, half gone.
  if (focused != nullptr && focused->window() != this) return;
  auto* focusedButton = qobject_cast<QPushButton*>(focused);
  QPushButton* chosen = focusedButton != nullptr ? focusedButton : DefaultButton();
  for (QWidget* area : {ui->MainArea, static_cast<QWidget*>(shopPanel)}) {
    if (area == nullptr) continue;
    for (QPushButton* button : area->findChildren<QPushButton*>()) {
      button->setDefault(button == chosen);
    }
  }
}

void TfrmGame::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QWidget::keyPressEvent(event);
    return;
  }
  auto* target = qobject_cast<QPushButton*>(focusWidget());
  if (target == nullptr) target = DefaultButton();
  if (target != nullptr && target->isVisible() && target->isEnabled()) target->click();
  event->accept();
}

QWidget* TfrmGame::Control(const char* name) const {
  return findChild<QWidget*>(QLatin1String(name));
}

QLabel* TfrmGame::LabelFor(TControl control) const {
  switch (control) {
    case TControl::lblMessage:
      return ui->lblMessage;
    case TControl::lblScore:
      return ui->lblScore;
    case TControl::lblCredits:
      return ui->lblCredits;
    case TControl::lblArrows:
      return ui->lblArrows;
    case TControl::lblOil:
      return ui->lblOil;
    default:
      return nullptr;
  }
}

void TfrmGame::SetText(TControl control, std::string_view text) {
  const QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (QLabel* label = LabelFor(control)) {
    label->setText(value);
    FitToText(label);
    if (control == TControl::lblMessage) {
      // A screen reader follows the focus, which stays on or moves between the two game
      // buttons: each carries the story text as its description, so it is read out with it
      // when the focus moves; when it stays, the announcer speaks the text.
      ui->BitBtn1->setAccessibleDescription(value);
      ui->BitBtn2->setAccessibleDescription(value);
      announcer->Announce(value);
    } else {
      NameFigures(ui->MainArea);
    }
    return;
  }
  switch (control) {
    case TControl::BitBtn1:
      ui->BitBtn1->setText(value);
      break;
    case TControl::BitBtn2:
      ui->BitBtn2->setText(value);
      break;
    case TControl::lblCredits2:
      // Before the shop is first opened there is no panel: it takes the money when built.
      if (shopPanel != nullptr) shopPanel->SetMoney(value);
      break;
    default:
      break;  // the panel's caption is never seen
  }
}

void TfrmGame::SetVisible(TControl control, bool visible) {
  switch (control) {
    case TControl::ShopPanel:
      visible ? OpenShop() : CloseShop();
      break;
    case TControl::BitBtn2:
      ui->BitBtn2->setVisible(visible);
      break;
    case TControl::BitBtn8:
      ui->BitBtn8->setVisible(visible);
      break;
    default:
      if (QLabel* label = LabelFor(control)) label->setVisible(visible);
      break;
  }
}

bool TfrmGame::ShopIsOpen() const {
  return shopPanel != nullptr && shopPanel->IsOpen();
}

void TfrmGame::BitBtn8Click() {
  uGameLogic::VisitShop();
}

void TfrmGame::BitBtn7Click() {
  SetVisible(TControl::ShopPanel, false);
}

// Built when the shop first opens, so that start-up does not decode the shop picture.
void TfrmGame::BuildShopPanel() {
  // Beside the main area, wherever that lies (in the window, or in its scroll area).
  shopPanel = new TShopPanel(ui->MainArea->parentWidget());
  shopPanel->SetMoney(ui->lblCredits->text());
  connect(shopPanel, &TShopPanel::DoneClicked, this, &TfrmGame::BitBtn7Click);
  connect(shopPanel, &TShopPanel::Purchased, announcer, &TStoryAnnouncer::Announce);
}

// While the panel is shown the main area beneath is hidden too, so Tab, Enter and Space
// reach only the panel's controls and nothing in the main area happens unseen.
void TfrmGame::OpenShop() {
  if (ShopIsOpen()) return;
  if (shopPanel == nullptr) BuildShopPanel();
  focusBeforeShop = focusWidget();
  ui->MainArea->hide();
  shopPanel->Open();
  MarkDefaultButton(shopPanel->DefaultButton());
}

void TfrmGame::CloseShop() {
  if (!ShopIsOpen()) return;
  shopPanel->Close();
  ui->MainArea->show();
  // Back to the control that opened the shop, or to the main button if it is gone.
  QWidget* back = focusBeforeShop;
  if (back == nullptr || back->isHidden() || !back->isEnabled()) back = ui->BitBtn1;
  back->setFocus(Qt::OtherFocusReason);
  MarkDefaultButton(back);
}

void TfrmGame::SetMessageBoxHandler(TMessageBoxFn handler) {
  messageBox = std::move(handler);
}

void TfrmGame::ShowMessage(TMessageIcon icon, std::string_view text) {
  // The game's texts break lines with CR LF; a Qt label wants LF alone.
  QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  value.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  if (messageBox) {
    messageBox(icon, value);
    return;
  }
  QMessageBox box(icon == TMessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Information,
                  QGuiApplication::applicationDisplayName(), value, QMessageBox::Ok, this);
  box.exec();
}
