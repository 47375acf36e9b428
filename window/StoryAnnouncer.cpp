// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoryAnnouncer.h"

#include "AccessibleRole.h"

#include <QAccessible>
#include <QApplication>
#include <QTimer>
#include <QWidget>

TStoryAnnouncer::TStoryAnnouncer(QWidget* window) : QObject(window), notice(new QWidget) {
  InstallAccessibleRoles();
  // Given its role before it joins the window, where it would at once be asked for one.
  notice->setProperty("accessibleRole", QStringLiteral("Notification"));
  notice->setParent(window);
  // Draws nothing, takes neither the focus nor the pointer.
  notice->setObjectName(QStringLiteral("StoryNotice"));
  notice->setAttribute(Qt::WA_TransparentForMouseEvents);
  notice->setFocusPolicy(Qt::NoFocus);
  notice->setGeometry(0, 0, 1, 1);
  notice->lower();
  notice->hide();
}

void TStoryAnnouncer::Announce(const QString& text) {
  pending = text;
  if (scheduled) return;
  scheduled = true;
  focusAtRequest = QApplication::focusWidget();
  QTimer::singleShot(0, this, &TStoryAnnouncer::Deliver);
}

void TStoryAnnouncer::Deliver() {
  scheduled = false;
  QWidget* focus = QApplication::focusWidget();
  const bool spokenWithFocus =
      focus != nullptr && focus != focusAtRequest && focus->accessibleDescription() == pending;
  if (spokenWithFocus || pending.isEmpty()) return;
  notice->setAccessibleName(pending);
  // Showing it again is the event screen readers present; a hidden object is not read.
  notice->hide();
  notice->show();
#if defined(Q_OS_WIN)
  // Qt's UI Automation bridge passes no "showing" event on, but raises a UI Automation
  // notification, which Narrator and NVDA speak, for a text value change. (Qt's AT-SPI
  // bridge would only warn about it.)
  QAccessibleValueChangeEvent spoken(notice, pending);
  QAccessible::updateAccessibility(&spoken);
#endif
}
