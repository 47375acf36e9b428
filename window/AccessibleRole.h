// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// An accessible role for a plain QWidget, which has none of its own to set: a screen reader
// skips a nameless "filler" container, but presents a named group ("Магазин") or a
// notification. The role is the widget's dynamic property "accessibleRole", the name of a
// QAccessible::Role ("Grouping", "Notification"), set in the window description or in code
// before the widget is first asked for its accessible interface.
#pragma once

// Lets widgets carrying "accessibleRole" take that role. Idempotent; before any window.
void InstallAccessibleRoles();
