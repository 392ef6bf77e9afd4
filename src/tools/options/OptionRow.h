#pragma once

// Options are laid out in rows, and rows within rows.

#include <initializer_list>

class QFrame;
class QWidget;

/// A widget without parent or margins that holds the pieces from left to right.
QWidget* newOptionRow(std::initializer_list<QWidget*> pieces);

/// A row whose pieces keep to the left, for a tool's options page.
QWidget* newOptionsPage(const char* objectName, std::initializer_list<QWidget*> pieces);

/// The line between two pieces of a page.
QFrame* newVerticalSeparator();
