// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenFit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

QSize FitOnScreen(QSize client, QMargins frame, QSize available, int scrollBar) {
  const QSize room = available.shrunkBy(frame);
  if (client.width() <= room.width() && client.height() <= room.height()) return client;
  // A scroll bar along one axis takes room from the other, which may then not fit either.
  bool down = client.height() > room.height();
  bool across = client.width() > room.width();
  across = across || client.width() + (down ? scrollBar : 0) > room.width();
  down = down || client.height() + (across ? scrollBar : 0) > room.height();
  return {std::max(1, across ? room.width() : client.width() + (down ? scrollBar : 0)),
          std::max(1, down ? room.height() : client.height() + (across ? scrollBar : 0))};
}

namespace {

// Keys go to the game, as they do where the window fits: the view moves with the focus only,
// never away from it.
class TFocusScroller final : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;

 protected:
  void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
};

}  // namespace

TScreenFit::TScreenFit(QWidget* window)
    : QObject(window), window(window), designed(window->size()) {}

void TScreenFit::Fit(QRect available, QMargins frame) {
  const int scrollBar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
  const QSize size = FitOnScreen(designed, frame, available.size(), scrollBar);
  if (size != designed && scroller == nullptr) ScrollTheClientArea();
  window->setFixedSize(size);
  if (scroller != nullptr) scroller->setGeometry(window->rect());
}

// The children keep their places, their stacking, their visibility and the focus; the content
// is the designed client area, so a panel larger than it stays clipped at its edges as before.
// Controls made later for the client area go where its other controls are (into the content),
// as the window's own code puts them beside them.
void TScreenFit::ScrollTheClientArea() {
  const QPointer<QWidget> focused = window->focusWidget();
  auto* content = new QWidget;
  content->setFixedSize(designed);
  const QList<QWidget*> children = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* child : children) {
    if (child->isWindow()) continue;  // a message box the window owns
    const QRect geometry = child->geometry();
    const bool hidden = child->isHidden();
    child->setParent(content);
    child->setGeometry(geometry);
    child->setVisible(!hidden);
  }
  scroller = new TFocusScroller(window);
  scroller->setObjectName(QStringLiteral("ClientScroller"));
  scroller->setFrameShape(QFrame::NoFrame);
  // Tab moves between the game's controls only; the view follows them.
  scroller->setFocusPolicy(Qt::NoFocus);
  scroller->viewport()->setBackgroundRole(QPalette::Window);
  scroller->setWidget(content);
  scroller->setGeometry(window->rect());
  scroller->setVisible(true);
  if (focused != nullptr) focused->setFocus(Qt::OtherFocusReason);
  // Held by this object, which the window destroys before the scroll area: closing the window
  // moves the focus while its controls are being destroyed.
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { ShowWhole(now); });
  qApp->installEventFilter(this);
}

// The control as near the middle of the view as the client area's edges allow, so that what
// lies around it shows too; a control already wholly in view stays where it is.
void TScreenFit::ShowWhole(QWidget* control) {
  if (scroller == nullptr || control == nullptr || !scroller->widget()->isAncestorOf(control)) {
    return;
  }
  const QSize room = scroller->viewport()->size() - control->size();
  scroller->ensureWidgetVisible(control, std::max(0, room.width() / 2),
                                std::max(0, room.height() / 2));
}

// The wheel or the scroll bars may have moved the focused control out of view: a key, which
// acts on it, brings it back first.
bool TScreenFit::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::KeyPress) ShowWhole(QApplication::focusWidget());
  return false;
}
