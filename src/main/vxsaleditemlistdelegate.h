#pragma once

#include <QColor>
#include <QHash>
#include <QStyledItemDelegate>
#include <QVector>

#include <memory>

class QLabel;
class RDtoSaledItem;
class VxSaledItemListView;

// Measures and paints one sale line. A row's measures are computed in sizeHint and kept,
// so painting never measures text.
class VxSaledItemListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    struct Measures {
        bool valid = false;
        int amountWidth = 0;
        int quantityWidth = 0;
        int flagsWidth = 0;
        int nameWidth = 0;
        int nameHeight = 0;
        int notesWidth = 0;
        int notesHeight = 0;
        int rowHeight = 0;
    };

    explicit VxSaledItemListDelegate(VxSaledItemListView *view);
    ~VxSaledItemListDelegate() override;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The cached measures of a row (valid is false when there are none).
    Measures measures(int row) const;
    // Forgets every row's measures (they hold for one width only).
    void clearMeasures() { m_cache.clear(); }
    // The quantity column: wide enough for the widest quantity a line can have (five integer
    // digits, the decimal separator, three decimals) in the quantity label's font.
    int quantityColumnWidth() const;
    // How many texts sizeHint has measured (names over 20 characters and notes; repeats are remembered).
    int textMeasurements() const { return m_textMeasurements; }

    static QString quantityText(int quantity);
    static QString flagsText(const RDtoSaledItem &line);

    QColor separatorColor() const { return m_separator; }

private:
    // Height of `text` word-wrapped within `width` in `label`'s font. Receipts repeat the same
    // names and notes, so results are remembered per (label, text, width).
    int wrappedHeight(QLabel *label, const QString &text, int width) const;

public:
    QColor selectedColor() const { return m_selected; }

private:
    VxSaledItemListView *m_view;
    std::unique_ptr<QLabel> m_quantity;
    std::unique_ptr<QLabel> m_name;
    std::unique_ptr<QLabel> m_flags;
    std::unique_ptr<QLabel> m_oldPrice;
    std::unique_ptr<QLabel> m_amount;
    std::unique_ptr<QLabel> m_notes;
    QColor m_separator;
    QColor m_selected;
    mutable QVector<Measures> m_cache;
    mutable int m_textMeasurements = 0;
    mutable QHash<QString, int> m_heights;
    mutable QString m_quantityWidthKey; // font and decimal separator of m_quantityWidth
    mutable int m_quantityWidth = 0;
};
