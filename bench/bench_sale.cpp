// Sale screen figures: catalogue generation (time and heap), sale line size hints and painting,
// and switching category and group in the navigator. Run in a Release build:
//   QT_QPA_PLATFORM=offscreen bench_sale [rounds]
#include "benchsupport.h"
#include "main/startup.h"
#include "main/theme.h"
#include "main/vxnavcategorylistview.h"
#include "main/vxnavgrouplistview.h"
#include "main/vxnavproductlistview.h"
#include "main/vxproductnavigator.h"
#include "main/vxsaleditemlistview.h"
#include "repository/rpdemo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

using Bench::Stats;
using Bench::heapInUse;

// Judges the median against the target, while the slowest round is shown beside it.
void report(const char *what, Stats &stats, double target)
{
    const double median = stats.median();
    std::printf("%-46s median %8.3f ms  max %8.3f ms  target <= %.0f ms  %s\n", what, median, stats.max(), target,
                median <= target ? "OK" : "OVER");
}

void benchCatalogue(int rounds)
{
    RPDemo demo;
    // Building the picture texts here, before the timer runs, keeps that one-time cost out of the
    // first round.
    RPDemo::demoPicture(1); // the two picture texts are built once per process
    RDtoProductCategoryList *previous = nullptr;
    Stats time;
    size_t worstHeap = 0;
    for (int i = 0; i < rounds; ++i) {
        deleteCategories(previous);
        previous = nullptr;
        // Free heap is handed back before the reading, so the difference below counts what the new
        // catalogue holds and not memory left over from earlier rounds.
        malloc_trim(0);
        const size_t before = heapInUse();
        QElapsedTimer timer;
        timer.start();
        RDtoProductCategoryList *list = demo.productCategories();
        const qint64 ns = timer.nsecsElapsed();
        worstHeap = std::max(worstHeap, heapInUse() - before);
        // The call as the window makes it: the previous catalogue goes too.
        timer.restart();
        deleteCategories(list);
        list = nullptr;
        // A round's time is building plus deleting, as when the window swaps catalogues.
        time.add(ns + timer.nsecsElapsed());
    }
    report("productCategories() + delete previous", time, 20);
    // The limit is 16 × 1,048,576 = 16,777,216 bytes, checked against the worst round.
    std::printf("%-46s %8.2f MB  target <= 16 MB  %s\n", "catalogue heap (live after the call)", worstHeap / 1048576.0,
                worstHeap <= 16u * 1048576u ? "OK" : "OVER");
}

void benchSaleLines(int rounds)
{
    RPDemo demo;
    std::unique_ptr<RDtoSale> sale(demo.document(1));
    VxSaledItemListView view;
    // With both scroll bars off, the viewport width stays fixed between rounds.
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.resize(760, 1080);
    view.setLines(&sale->lines);
    QAbstractItemDelegate *delegate = view.itemDelegate();
    Stats hints;
    for (int i = 0; i < rounds; ++i) {
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 600 + i, 0); // a new width each round: nothing is remembered
        QElapsedTimer timer;
        timer.start();
        for (int row = 0; row < sale->lines.size(); ++row)
            delegate->sizeHint(option, view.model()->index(row, 0));
        hints.add(timer.nsecsElapsed());
    }
    report("size hints of 200 demo lines", hints, 5);

    view.show();
    QCoreApplication::processEvents();
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    Stats paint;
    for (int i = 0; i < rounds; ++i) {
        // The image is cleared to black each round, so nothing from the previous paint is left in
        // it.
        image.fill(Qt::black);
        QElapsedTimer timer;
        timer.start();
        view.viewport()->render(&image);
        paint.add(timer.nsecsElapsed());
    }
    report("paint a 1080-pixel viewport of lines", paint, 8);
}

void benchNavigator(int rounds)
{
    RPDemo demo;
    // The catalogue is declared before the navigator, so the navigator is destroyed first and
    // never outlives the list it shows; deleteCategories frees the list.
    std::unique_ptr<RDtoProductCategoryList, void (*)(RDtoProductCategoryList *)> catalogue(demo.productCategories(),
                                                                                          deleteCategories);
    VxProductNavigator navigator;
    navigator.resize(1180, 1040);
    navigator.show();
    QCoreApplication::processEvents();
    navigator.setCategories(catalogue.get(), QStringLiteral("2"), QStringLiteral("1"));
    QCoreApplication::processEvents();
    VxNavProductListView *products = navigator.productView();
    QImage image(products->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    products->viewport()->render(&image); // warms the picture cache

    Stats category, group;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        // Category rows 1 to 20 are visited in turn, so the catalogue needs at least 21
        // categories.
        navigator.categoryView()->setCurrentIndex(navigator.categoryView()->model()->index(1 + i % 20, 0));
        products->doItemsLayout(); // the layout the event loop would run before the paint
        products->viewport()->render(&image);
        category.add(timer.nsecsElapsed());

        timer.restart();
        const int groups = navigator.groupView()->model()->rowCount();
        // Row 0 is skipped and rows 1 to groups − 1 cycle, which needs at least two groups in the
        // current category.
        navigator.groupView()->setCurrentIndex(navigator.groupView()->model()->index(1 + i % (groups - 1), 0));
        products->doItemsLayout();
        products->viewport()->render(&image);
        group.add(timer.nsecsElapsed());
        // Events queued by the switches are handled here, outside the timed part, so they do not
        // spill into the next round.
        QCoreApplication::processEvents();
    }
    // The last render is saved in the working directory so the products shown can be checked by
    // eye.
    image.save(QStringLiteral("bench_sale_products.png"));
    report("category switch to repainted products", category, 8);
    report("group switch to repainted products", group, 8);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    applyTheme(app);
    Startup::applyFonts(app);
    // Rounds default to 30, and anything below 3 is raised to 3.
    const int rounds = argc > 1 ? std::max(3, atoi(argv[1])) : 30;
    std::printf("Voxenta sale screen, %d rounds, Qt %s, platform %s\n", rounds, qVersion(),
                qPrintable(QGuiApplication::platformName()));
    benchCatalogue(rounds);
    benchSaleLines(rounds);
    benchNavigator(rounds);
    return 0;
}
