/*
 * Turns sidebar clicks into content page ids. Each button's object name is looked up in
 * ContentPageRegistry and the registered id is emitted through onContentChanged, after a -1
 * whenever the active item changes. Four items go through auto-connected on_ slots into activate,
 * which makes the item active even without a registry entry; the other page items go through
 * openPage, which ignores an item that has none. The active item is the only one carrying the
 * default flag.
 */
#include "main/vxsidebar.h"

#include "ui_vxsidebar.h"

#include "component/contentpageregistry.h"

#include <QScroller>

VxSidebar::VxSidebar(QWidget *parent) : QWidget(parent), ui(new Ui::VxSidebar)
{
    ui->setupUi(this);
    // The scroll area moves by dragging with a touch or the left button, with both scroll bars
    // hidden.
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    ui->scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The items without an on_ slot of their own.
    for (QPushButton *item : pageItems()) {
        // These four already reach their on_ slots through setupUi's connect-by-name, so a second
        // connection would handle their clicks twice.
        if (item != ui->btKasaGiris && item != ui->btKasaCikis && item != ui->btFisKopya && item != ui->btVeritabani)
            connect(item, &QPushButton::clicked, this, [this, item] { openPage(item); });
    }
    connect(ui->btPowerOff, &QPushButton::clicked, this, &VxSidebar::powerOffRequested);
}

VxSidebar::~VxSidebar()
{
    delete ui;
}

QVector<QPushButton *> VxSidebar::pageItems() const
{
    return {ui->btKasaGiris,    ui->btKasaCikis,   ui->btFisKopya,      ui->btKasiyerRaporu,
            ui->btZRaporu,      ui->btStokKartlari, ui->btVeritabani,    ui->btEntegrasyon,
            ui->btBagliAygitlar, ui->btCariKartlari, ui->btPreferences};
}

void VxSidebar::setActiveItem(QPushButton *item)
{
    if (item != m_activeItem) {
        // -1 goes out before any new id, so the old page is cleared first; clicking the active
        // item again emits no -1.
        emit onContentChanged(-1);
        m_activeItem = item;
    }
    // Every page item is visited, so only the given button keeps the default flag; a null item
    // clears it from all.
    for (QPushButton *button : pageItems())
        button->setDefault(button == item);
}

void VxSidebar::activate(QPushButton *item)
{
    setActiveItem(item);
    if (const ContentPageRegistry::Entry *entry = ContentPageRegistry::findBySidebarItem(item->objectName()))
        emit onContentChanged(entry->id);
}

void VxSidebar::openPage(QPushButton *item)
{
    const ContentPageRegistry::Entry *entry = ContentPageRegistry::findBySidebarItem(item->objectName());
    // An item without a page leaves the active item and the content unchanged.
    if (!entry)
        return;
    const int id = entry->id;
    setActiveItem(item);
    emit onContentChanged(id);
}

void VxSidebar::on_btKasaGiris_clicked()
{
    activate(ui->btKasaGiris);
}

void VxSidebar::on_btKasaCikis_clicked()
{
    activate(ui->btKasaCikis);
}

void VxSidebar::on_btFisKopya_clicked()
{
    activate(ui->btFisKopya);
}

void VxSidebar::on_btVeritabani_clicked()
{
    activate(ui->btVeritabani);
}
