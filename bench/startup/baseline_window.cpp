// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up baseline: the least a Qt Widgets program of the game's kind does before its
// first frame. One empty window of the game's fixed size, black, and nothing else, so that
// the game's start-up figures can be read as a ratio to this one on the same machine.
#include <QApplication>
#include <QPalette>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Gloamrun baseline"));
  window.setFixedSize(686, 621);
  QPalette black = window.palette();
  black.setColor(QPalette::Window, Qt::black);
  window.setPalette(black);
  window.setAutoFillBackground(true);
  window.show();
  return QApplication::exec();
}
