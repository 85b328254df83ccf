#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QPainter;
class QAbstractItemView;

// Helpers shared by the item delegates of the sale screen.
namespace DelegatePaint {

// The theme variable `name` as a colour when it exists and starts with "#", else `fallback`.
QColor themeColor(const QString &name, const QColor &fallback);

// Draws a label that is never shown: sets its text, sizes it and renders it (background and
// children) at (x, y), so the style sheet decides its font and colours.
void renderLabel(QPainter *painter, QLabel *label, const QString &text, int x, int y, int w, int h);
// The same for a label whose content is already set.
void renderLabel(QPainter *painter, QLabel *label, int x, int y, int w, int h);

// Touch dragging with the left mouse button scrolls the view kinetically.
void setupTouchScrolling(QAbstractItemView *view);

} // namespace DelegatePaint
