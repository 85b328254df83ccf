/*
 * Item delegates use these helpers to paint. Colours come from theme variables, with a fallback.
 * Hidden QLabels are sized and rendered straight onto the painter, so their style sheet decides
 * fonts and colours.
 */
#include "main/delegatepaint.h"

#include "main/themevariables.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPainter>
#include <QScroller>

namespace DelegatePaint {

QColor themeColor(const QString &name, const QColor &fallback)
{
    if (!ThemeVariables::contains(name))
        return fallback;
    const QString value = ThemeVariables::value(name);
    // Only values starting with "#" are parsed, so a colour name such as "red" in the theme also
    // yields the fallback.
    if (!value.startsWith(QLatin1Char('#')))
        return fallback;
    const QColor color(value);
    return color.isValid() ? color : fallback;
}

void renderLabel(QPainter *painter, QLabel *label, const QString &text, int x, int y, int w, int h)
{
    // The text is set only when it differs, so an unchanged label is not updated again on every
    // paint.
    if (label->text() != text)
        label->setText(text);
    renderLabel(painter, label, x, y, w, h);
}

void renderLabel(QPainter *painter, QLabel *label, int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    if (label->size() != QSize(w, h))
        label->resize(w, h);
    // save and restore keep the translation from affecting whatever the delegate draws after the
    // label.
    painter->save();
    painter->translate(x, y);
    label->render(painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter->restore();
}

void setupTouchScrolling(QAbstractItemView *view)
{
    view->viewport()->setAutoFillBackground(false);
    QScroller::grabGesture(view->viewport(), QScroller::LeftMouseButtonGesture);
}

} // namespace DelegatePaint
