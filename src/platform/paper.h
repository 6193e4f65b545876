// SPDX-License-Identifier: MIT
#pragma once
// A form on paper: the drawings of its surface painted again as lines and
// texts at the paper's own resolution, the labels and lines the form draws
// itself likewise, and the controls with windows of their own as pictures
// fine enough for paper.

#include <QFont>
#include <QRectF>

class QPainter;
class QPaintDevice;

namespace kirofen {

class Form;

// The resolution below which no picture goes on paper.
inline constexpr double kPaperPictureDpi = 300;

// Paints the form's designed screen (1024 x 768 design pixels), as far as
// its window shows it, within area of p's device, as large as fits, at the
// area's top left.
void paintFormOnPaper(const Form &form, QPainter &p, const QRectF &area);

// A font shown on screen, made for a painter on paper whose coordinates
// are the screen's pixels: as large in those coordinates, and unhinted,
// since its outlines are no longer those of the screen's pixels.
QFont fontForPaper(const QFont &screenFont, const QPaintDevice *screen, const QPaintDevice *paper);

// Spaces the letters of font so that text is width long as the font's
// metrics on device measure it.
void fitWidth(QFont &font, const QString &text, double width, const QPaintDevice *device);

} // namespace kirofen
