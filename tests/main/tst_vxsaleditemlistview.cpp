/*
 * Tests for the list of sold lines on the sale screen: the view, its delegate and the scaledPixels
 * helper. Lines owns the RDtoSaledItem objects, and the view borrows the list through setLines.
 * The delegate works out each row's layout in sizeHint and caches it per row, where measures(row)
 * exposes it. paint draws only rows that have been measured, and a zero-width hint answers from
 * that cache. hint calls sizeHint with a rectangle of a chosen width. The tests check row heights,
 * column widths, wrapping and re-measuring after a width change, touch handling on the right half,
 * and separator painting. initTestCase sets a Turkish default locale because the expected
 * quantities use a decimal comma. quantityFitsOnOneLine changes the theme, font setting and locale
 * and then restores them.
 */
#include "main/appsettings.h"
#include "main/scaledpixels.h"
#include "main/theme.h"
#include "main/vxsaleditemlistdelegate.h"
#include "main/vxsaleditemlistview.h"
#include "repository/rdtosaleditem.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QtTest>

// A list of lines that the view borrows, deleted with the fixture.
struct Lines {
    // The view only points at this list, so the fixture must outlive every view that is given it.
    QList<RDtoSaledItem *> list;
    // Deletes every line added through add when the fixture goes out of scope.
    ~Lines() { qDeleteAll(list); }
    RDtoSaledItem *add(const QString &name, int amount = 1000, int netAmount = 1000, const QString &notes = QString())
    {
        auto *line = new RDtoSaledItem;
        line->name = name;
        // Quantities are in thousandths, as quantityText_data shows, so 1000 is displayed as "1".
        line->quantity = 1000;
        line->amount = amount;
        line->netAmount = netAmount;
        line->notes = notes;
        list.append(line);
        return line;
    }
};

class TstVxSaledItemListView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void scaledPixelsAt96_data();
    void scaledPixelsAt96();
    void quantityText_data();
    void quantityText();
    void flagsText();
    void rowHeights_data();
    void rowHeights();
    void twentyCharacterRule();
    void notesAddHeight();
    void zeroWidthUsesCache();
    void quantityFitsOnOneLine_data();
    void quantityFitsOnOneLine();
    void newWidthMeasuresRowsAgain();
    void rightHalfTouchIgnored();
    void paintsOnlyMeasuredRows();

private:
    // Only the option's rect is set. A height of 0 is the default, and zero-width calls exercise
    // the delegate's cache.
    static QSize hint(VxSaledItemListView &view, int row, int width, int height = 0);
    static VxSaledItemListDelegate *delegateOf(VxSaledItemListView &view)
    {
        // The static_cast relies on the view having installed a VxSaledItemListDelegate as its
        // item delegate.
        return static_cast<VxSaledItemListDelegate *>(view.itemDelegate());
    }
};

void TstVxSaledItemListView::initTestCase()
{
    // With Turkish as the default, quantityText(1500) gives "1,5" with a decimal comma, which the
    // expected texts assume.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
}

QSize TstVxSaledItemListView::hint(VxSaledItemListView &view, int row, int width, int height)
{
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, width, height);
    return view.itemDelegate()->sizeHint(option, view.model()->index(row, 0));
}

void TstVxSaledItemListView::scaledPixelsAt96_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("pixels");
    // Every row fits n × dpi × ratio / 160 with halves rounded away from zero. For example, 82 at
    // 96 dpi gives 49.2, which becomes 49. 25 at 16 dpi gives 2.5, which becomes 3, and −25 gives
    // −3.
    QTest::newRow("100") << 100 << 96.0 << 1.0 << 60;
    QTest::newRow("82") << 82 << 96.0 << 1.0 << 49;
    QTest::newRow("35") << 35 << 96.0 << 1.0 << 21;
    QTest::newRow("70") << 70 << 96.0 << 1.0 << 42;
    QTest::newRow("-2.5 away from zero") << -25 << 16.0 << 1.0 << -3;
    QTest::newRow("2.5 away from zero") << 25 << 16.0 << 1.0 << 3; // 2.5
    QTest::newRow("ratio 2") << 100 << 96.0 << 2.0 << 120;
    QTest::newRow("160 dpi") << 82 << 160.0 << 1.0 << 82;
}

void TstVxSaledItemListView::scaledPixelsAt96()
{
    QFETCH(int, n);
    QFETCH(double, dpi);
    QFETCH(double, ratio);
    QFETCH(int, pixels);
    // The three-argument form is pure, so every row is checked regardless of the machine's screen.
    QCOMPARE(scaledPixels(n, dpi, ratio), pixels);
    const QScreen *screen = QGuiApplication::primaryScreen();
    // The one-argument form reads the primary screen, so it is only compared in rows whose dpi and
    // ratio match that screen exactly.
    if (screen->logicalDotsPerInchX() == dpi && screen->devicePixelRatio() == ratio)
        QCOMPARE(scaledPixels(n), pixels);
}

void TstVxSaledItemListView::quantityText_data()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QString>("text");
    // A quantity of 10000 thousandths is "10", and 1 is "0,001". Trailing fraction zeros are
    // dropped, while the integer zeros in 100000 → "100" stay.
    QTest::newRow("10") << 10000 << "10";
    QTest::newRow("1,5") << 1500 << "1,5";
    QTest::newRow("0,001") << 1 << "0,001";
    QTest::newRow("3,456") << 3456 << "3,456";
    QTest::newRow("100 keeps its zeros") << 100000 << "100";
}

void TstVxSaledItemListView::quantityText()
{
    QFETCH(int, quantity);
    QTEST(VxSaledItemListDelegate::quantityText(quantity), "text");
}

void TstVxSaledItemListView::flagsText()
{
    RDtoSaledItem line;
    // A line with no flags gives an empty string, so no space is reserved for flags.
    QCOMPARE(VxSaledItemListDelegate::flagsText(line), QString());
    line.giftFlag = true;
    QCOMPARE(VxSaledItemListDelegate::flagsText(line), QString(QChar(0xf06b)));
    line.editedFlag = true;
    // Each flag adds one character. With both flags set, the edited flag's character comes before
    // the gift flag's.
    QCOMPARE(VxSaledItemListDelegate::flagsText(line), QString(QChar(0xf044)) + QChar(0xf06b));
}

void TstVxSaledItemListView::rowHeights_data()
{
    QTest::addColumn<int>("amount");
    QTest::addColumn<int>("netAmount");
    QTest::addColumn<int>("height");
    QTest::newRow("same amounts") << 400 << 400 << 48;
    // When the amount and the net amount differ, the row is 19 pixels taller than the 48 of a
    // plain row.
    QTest::newRow("discounted") << 345 << 333 << 67;
}

void TstVxSaledItemListView::rowHeights()
{
    QFETCH(int, amount);
    QFETCH(int, netAmount);
    Lines lines;
    lines.add(QStringLiteral("Kıpkısa"), amount, netAmount);
    VxSaledItemListView view;
    view.setLines(&lines.list);
    // Asking for the hint at width 500 is what fills the delegate's measures for row 0.
    QTEST(hint(view, 0, 500).height(), "height");
    const VxSaledItemListDelegate::Measures m = delegateOf(view)->measures(0);
    QVERIFY(m.valid);
    QCOMPARE(m.nameHeight, 28);
    QCOMPARE(m.amountWidth, scaledPixels(100));
    QCOMPARE(m.quantityWidth, delegateOf(view)->quantityColumnWidth());
    QVERIFY(m.quantityWidth >= scaledPixels(82));
    // The name gets the width left after the quantity column, the amount column and 15 pixels. At
    // 96 dpi with a 49-pixel quantity column this is 500 − 49 − 60 − 15 = 376.
    QCOMPARE(m.nameWidth, 500 - m.quantityWidth - scaledPixels(100) - 15);
}

void TstVxSaledItemListView::twentyCharacterRule()
{
    Lines lines;
    RDtoSaledItem *line = lines.add(QStringLiteral("Wi Wi Wi Wi Wi Wi Wi")); // 20 characters
    RDtoSaledItem *flagged = lines.add(QStringLiteral("W W W W W W W W W W W"));
    flagged->editedFlag = flagged->giftFlag = true;
    VxSaledItemListView view;
    view.setLines(&lines.list);
    VxSaledItemListDelegate *delegate = delegateOf(view);
    // textMeasurements counts how many times the delegate has measured text. Comparing it before
    // and after shows whether a hint measured anything.
    const int before = delegate->textMeasurements();
    // Twenty characters are never measured, however narrow the row.
    QCOMPARE(hint(view, 0, 200).height(), 48);
    QCOMPARE(delegate->textMeasurements(), before);
    // The name now has 21 characters. The next hint measures it exactly once and wraps it at 200
    // pixels, so the row grows past 48.
    line->name += QLatin1Char('i');
    const int tall = hint(view, 0, 200).height();
    QCOMPARE(delegate->textMeasurements(), before + 1);
    QVERIFY2(tall > 48, qPrintable(QString::number(tall)));
    // Two flags take their room and a gap from the name.
    hint(view, 1, 500);
    const VxSaledItemListDelegate::Measures m = delegate->measures(1);
    QCOMPARE(m.flagsWidth, scaledPixels(70));
    // The flags column takes scaledPixels(70) plus a 5-pixel gap from the name's width, on top of
    // the plain row's deductions.
    QCOMPARE(m.nameWidth, 500 - m.quantityWidth - scaledPixels(100) - scaledPixels(70) - 5 - 15);
}

void TstVxSaledItemListView::notesAddHeight()
{
    Lines lines;
    lines.add(QStringLiteral("Kısa"), 100, 100, QStringLiteral("bir\niki\nüç"));
    VxSaledItemListView view;
    view.setLines(&lines.list);
    const int height = hint(view, 0, 500).height();
    const VxSaledItemListDelegate::Measures m = delegateOf(view)->measures(0);
    // The notes are 20 pixels wider than a plain name area, because they do not lose the 15 and
    // they gain 5 more.
    QCOMPARE(m.notesWidth, 500 - m.quantityWidth - scaledPixels(100) + 5);
    QVERIFY(m.notesHeight > 0);
    // A plain row is 28 for the name plus 20, which gives 48. Notes add their own height plus a
    // 7-pixel gap.
    QCOMPARE(height, 28 + m.notesHeight + 7 + 20);
}

void TstVxSaledItemListView::zeroWidthUsesCache()
{
    Lines lines;
    lines.add(QStringLiteral("a"), 10, 9);
    lines.add(QStringLiteral("b"));
    VxSaledItemListView view;
    view.setLines(&lines.list);
    QCOMPARE(hint(view, 0, 0, 33).height(), 0); // nothing cached yet
    // Amounts 10 and 9 differ, so this is the 67-pixel discounted height. It is now cached for row
    // 0.
    QCOMPARE(hint(view, 0, 400).height(), 67);
    // With width 0 the cached height comes back and the width stays 0, even though the option asks
    // for 33.
    QCOMPARE(hint(view, 0, 0, 33), QSize(0, 67));
    QCOMPARE(hint(view, 1, 0, 33).height(), 33); // row 1 not measured: the option's height
}

// The quantity column takes the widest quantity a line can have (five integer digits, the
// separator, three decimals) without wrapping, in the theme's font at any base size.
void TstVxSaledItemListView::quantityFitsOnOneLine_data()
{
    QTest::addColumn<double>("fontBase");
    QTest::addColumn<QLocale>("locale");
    // The rows combine base font sizes from 7 to 18 with three locales, whose decimal separators
    // may differ.
    QTest::newRow("default size, Turkish") << 10.0 << QLocale(QLocale::Turkish, QLocale::Turkey);
    QTest::newRow("default size, English") << 10.0 << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("large") << 18.0 << QLocale(QLocale::Turkish, QLocale::Turkey);
    QTest::newRow("small") << 7.0 << QLocale(QLocale::Russian, QLocale::RussianFederation);
}

void TstVxSaledItemListView::quantityFitsOnOneLine()
{
    QFETCH(double, fontBase);
    QFETCH(QLocale, locale);
    // The font base is stored before applyTheme so that the theme's style sheet is built with that
    // size.
    AppSettings::instance()->setValue(QStringLiteral("fontBase"), fontBase);
    QVERIFY(applyTheme(*qApp, QStringLiteral("dark")));
    // The locale is changed after the theme so that quantityText and the probe strings use its
    // decimal point.
    QLocale::setDefault(locale);
    Lines lines;
    // 99999999 thousandths displays as "99999,999" in Turkish, the longest quantity the column
    // allows.
    lines.add(QStringLiteral("Çay"))->quantity = 99999999;
    VxSaledItemListView view;
    view.setLines(&lines.list);
    hint(view, 0, 500);
    const int width = delegateOf(view)->measures(0).quantityWidth;
    QCOMPARE(width, delegateOf(view)->quantityColumnWidth());

    // A label styled like the delegate's own.
    QLabel probe;
    // The object name lets the application style sheet give the probe the same font rules as the
    // delegate's quantity text. ensurePolished applies them before anything is measured.
    probe.setObjectName(QStringLiteral("saledItemList_quantity"));
    probe.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    probe.setWordWrap(true);
    probe.ensurePolished();
    QStringList texts{VxSaledItemListDelegate::quantityText(3456), VxSaledItemListDelegate::quantityText(99999999)};
    for (char digit = '0'; digit <= '9'; ++digit)
        texts << QString(5, QLatin1Char(digit)) + locale.decimalPoint() + QString(3, QLatin1Char(digit));
    for (const QString &text : texts) {
        probe.setText(text);
        // Wrapping shows up as extra height, so text that fits gives the same heightForWidth at
        // the column width as at 10000.
        QVERIFY2(probe.heightForWidth(width) == probe.heightForWidth(10000),
                 qPrintable(QStringLiteral("%1 wraps at %2 px").arg(text).arg(width)));
    }
    // The application style sheet, settings and default locale outlive this test, so they are put
    // back to what the other tests expect.
    qApp->setStyleSheet(QString());
    AppSettings::instance()->remove(QStringLiteral("fontBase"));
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
}

// After the list changes width (the sale window's left column narrows while a settings page is
// open), every row is laid out as high as its wrapped name needs at the new width: no row's text
// runs into the next row.
void TstVxSaledItemListView::newWidthMeasuresRowsAgain()
{
    Lines lines;
    QString name = QStringLiteral("Çay");
    // Each name is longer than the one before by " bardakta demli", so different rows start
    // wrapping at different widths. Rows 0, 3 and 6 also carry notes.
    for (int i = 0; i < 8; ++i) {
        lines.add(name, 1000, 900, i % 3 == 0 ? QStringLiteral("az şekerli, limonlu") : QString());
        name += QStringLiteral(" bardakta demli");
    }
    QWidget column;
    auto *layout = new QVBoxLayout(&column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *view = new VxSaledItemListView(&column); // set up as the sale window's list
    // With both scroll bars off, no bar can take width from the viewport, so the rows' layout
    // width depends only on the column's width.
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    layout->addWidget(view);
    view->setLines(&lines.list);
    column.resize(740, 2000);
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));
    QList<int> wideHeights;
    // The width goes from 740 to 640 and back to 740. The return pass shows that measures cached
    // at 640 are not reused at 740.
    for (int width : {740, 640, 740}) {
        column.resize(width, 2000);
        QCoreApplication::processEvents();
        // repaint forces a paint at the new width before the rows' rectangles are checked.
        view->viewport()->repaint();
        // What the rows need at this width, measured by a delegate that has seen no other width.
        VxSaledItemListDelegate fresh(view);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, view->viewport()->width(), 0); // the width the list lays rows out in
        QList<int> heights;
        int top = 0;
        for (int row = 0; row < lines.list.size(); ++row) {
            const QModelIndex index = view->model()->index(row, 0);
            const int needed = fresh.sizeHint(option, index).height();
            const QRect rect = view->visualRect(index);
            // Each row must start where the previous one ended. A row left at an older height
            // would shift every row below it.
            QVERIFY2(rect.top() == top, qPrintable(QStringLiteral("row %1 at %2 px wide starts at %3, not %4")
                                                       .arg(row).arg(width).arg(rect.top()).arg(top)));
            QCOMPARE(rect.height(), needed);
            // The view's own delegate must have re-measured the name width for the current width,
            // matching the fresh delegate.
            QCOMPARE(delegateOf(*view)->measures(row).nameWidth, fresh.measures(row).nameWidth);
            top += needed;
            heights << needed;
        }
        if (width == 740 && wideHeights.isEmpty())
            wideHeights = heights;
        else if (width == 640)
            QVERIFY2(heights != wideHeights, "the names should wrap differently at the two widths");
    }
}

void TstVxSaledItemListView::rightHalfTouchIgnored()
{
    Lines lines;
    for (int i = 0; i < 5; ++i)
        lines.add(QStringLiteral("Satır %1").arg(i));
    VxSaledItemListView view;
    // With MultiSelection, a second click on the same row would deselect it. The click at x = 399
    // therefore checks that a right-half click does nothing at all.
    view.setSelectionMode(QAbstractItemView::MultiSelection);
    view.resize(400, 400);
    view.setLines(&lines.list);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QRect row1 = view.visualRect(view.model()->index(1, 0));
    QVERIFY(row1.height() > 0);
    const int y = row1.center().y();
    // In the 400-pixel-wide view, x = 300 is on the right half, so this click must select nothing.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, y));
    QTest::qWait(600); // a touch that the scroller holds back is replayed after its delay
    QVERIFY(view.selectionModel()->selectedIndexes().isEmpty());
    // A click at x = 100, on the left half, selects row 1. QTRY_COMPARE waits because the touch
    // may be held back before it is replayed.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, y));
    QTRY_COMPARE(view.selectionModel()->selectedIndexes().size(), 1);
    QCOMPARE(view.selectionModel()->selectedIndexes().first().row(), 1);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(399, y));
    QTest::qWait(600);
    QCOMPARE(view.selectionModel()->selectedIndexes().size(), 1); // not deselected
    // A new list starts without a selection.
    view.setLines(&lines.list);
    QVERIFY(view.selectionModel()->selectedIndexes().isEmpty());
    view.clear();
    QCOMPARE(view.lineCount(), 0);
}

void TstVxSaledItemListView::paintsOnlyMeasuredRows()
{
    Lines lines;
    lines.add(QStringLiteral("Kıpkısa"));
    VxSaledItemListView view;
    view.setLines(&lines.list);
    QImage image(400, 60, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QStyleOptionViewItem option;
    // The rectangle is the 48-pixel height of a single-line row. Its bottom pixel row is y = 47.
    option.rect = QRect(0, 0, 400, 48);
    {
        QPainter painter(&image);
        // Row 0 has not been measured yet, so this paint must leave the image untouched.
        view.itemDelegate()->paint(&painter, option, view.model()->index(0, 0));
    }
    const QImage untouched = image;
    // The pixel stays fully transparent, which confirms that nothing was drawn over the fill.
    QCOMPARE(image.pixel(200, 44), qRgba(0, 0, 0, 0));
    // Measuring row 0 at width 400 enables the next paint to draw it.
    hint(view, 0, 400);
    {
        QPainter painter(&image);
        view.itemDelegate()->paint(&painter, option, view.model()->index(0, 0));
    }
    QVERIFY(image != untouched);
    // The separator 4 pixels above the bottom edge.
    const QColor drawn(image.pixel(200, 47 - 4));
    const QColor separator = delegateOf(view)->separatorColor();
    // A tolerance of 2 per channel allows for small differences between the colour drawn and the
    // colour reported.
    QVERIFY2(qAbs(drawn.red() - separator.red()) <= 2 && qAbs(drawn.green() - separator.green()) <= 2
                 && qAbs(drawn.blue() - separator.blue()) <= 2,
             qPrintable(drawn.name()));
}

QTEST_MAIN(TstVxSaledItemListView)
#include "tst_vxsaleditemlistview.moc"
