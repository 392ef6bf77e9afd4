#pragma once

// The program's appearance: its pictures, colours and style sheet.
//
// Pictures go by their resource names, such as ":/images/close.png". Each comes in several
// densities, among which `QIcon(name)` chooses by itself.

#include <QPixmap>

class QWidget;

/// The picture at its nominal size, with as many pixels as the densest screen can show. Its device
/// pixel ratio says how many that is.
QPixmap screenPixmap(const QString& name);

/// Gives the application its style, palette, style sheet and window icon.
void applyLook();

/// Makes a button stand out as the next step to take.
void makeProminent(QWidget* button);
