#include "main/vxcontent.h"

#include "ui_vxcontent.h"

VxContent::VxContent(QWidget *parent) : QStackedWidget(parent), ui(new Ui::VxContent)
{
    ui->setupUi(this);
}

VxContent::~VxContent()
{
    delete ui;
}

void VxContent::clear()
{
    if (count() > 0)
        setCurrentIndex(0);
    while (count() > 1) {
        QWidget *page = widget(count() - 1);
        removeWidget(page);
        page->hide();
        // A page may close itself from one of its own slots: delete it once that has returned.
        page->deleteLater();
    }
}

void VxContent::closePage(QWidget *page)
{
    if (!page)
        return;
    const int index = indexOf(page);
    if (index < 2) {
        clear();
        return;
    }
    setCurrentIndex(index - 1);
    removeWidget(page);
    page->hide();
    page->deleteLater();
}
