#pragma once

#include <QStyledItemDelegate>

class QListView;

// Draws the large touch rows of the catalogue and customer lists from the roles of
// FilteredListModel only: the picture (decoration) on the left, the title and the subtitle, and
// on the right the value with its detail. Inactive cards are dimmed.
class CardListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CardListDelegate(QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The view settings that go with it: uniform large rows, per-pixel kinetic scrolling with a
    // finger or the left mouse button, no scroll bars.
    static void setUpView(QListView *view);

private:
    // Height of every row for a font.
    static int rowHeight(const QFont &font);
};
