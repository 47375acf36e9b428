// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Speaks a text through the screen reader when the keyboard focus does not carry it.
//
// A screen reader reads what the focus lands on: a button with its caption and its accessible
// description. A new story text that arrives while the focus stays where it is would go
// unheard, since changing a description is not spoken (Qt 6.4's AT-SPI bridge sends the
// object instead of the new text). The announcer holds a small invisible widget, child of
// the window, with the accessible role Notification, names it with the text and shows it
// afresh: screen readers on AT-SPI present a notification as it becomes showing (Orca speaks
// "notification" and the name). On Windows the text is also raised as a UI Automation
// notification, which Qt's bridge there sends for a text value change.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

class TStoryAnnouncer final : public QObject {
  Q_OBJECT

 public:
  // The notification object becomes a child of window, under its other children.
  explicit TStoryAnnouncer(QWidget* window);

  // Announces text once the event being handled is done, so the focus has settled: unless
  // the focus has meanwhile moved to a control whose accessible description is this very
  // text, since the screen reader then speaks it with the focus. Of several texts asked for
  // while one event is handled, only the last is announced.
  void Announce(const QString& text);

 private:
  void Deliver();

  QWidget* notice;
  QString pending;
  QPointer<QWidget> focusAtRequest;
  bool scheduled = false;
};
