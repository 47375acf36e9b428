// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleRole.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaEnum>
#include <QWidget>

namespace {

// Called for every class of an object's ancestry, the most derived first: only a plain
// QWidget is served, so buttons and labels keep Qt's own interfaces.
QAccessibleInterface* RoleFromProperty(const QString& className, QObject* object) {
  if (className != QLatin1String("QWidget") || !object->isWidgetType()) return nullptr;
  const QVariant name = object->property("accessibleRole");
  if (!name.isValid()) return nullptr;
  bool known = false;
  const int role = QMetaEnum::fromType<QAccessible::Role>().keyToValue(
      name.toString().toLatin1().constData(), &known);
  if (!known) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role));
}

}  // namespace

void InstallAccessibleRoles() {
  static const bool installed = [] {
    QAccessible::installFactory(RoleFromProperty);
    return true;
  }();
  Q_UNUSED(installed);
}
