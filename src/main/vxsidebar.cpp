#include "main/vxsidebar.h"

#include "ui_vxsidebar.h"

#include <QScroller>

VxSidebar::VxSidebar(QWidget *parent) : QWidget(parent), ui(new Ui::VxSidebar)
{
    ui->setupUi(this);
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    ui->scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

VxSidebar::~VxSidebar()
{
    delete ui;
}

void VxSidebar::setActiveItem(QPushButton *item)
{
    if (item != m_activeItem) {
        emit onContentChanged(-1);
        m_activeItem = item;
    }
    for (QPushButton *button : {static_cast<QPushButton *>(ui->btKasaGiris), static_cast<QPushButton *>(ui->btKasaCikis),
                                static_cast<QPushButton *>(ui->btFisKopya), static_cast<QPushButton *>(ui->btVeritabani)})
        button->setDefault(button == item);
}

void VxSidebar::on_btKasaGiris_clicked()
{
    setActiveItem(ui->btKasaGiris);
}

void VxSidebar::on_btKasaCikis_clicked()
{
    setActiveItem(ui->btKasaCikis);
}

void VxSidebar::on_btFisKopya_clicked()
{
    setActiveItem(ui->btFisKopya);
}

void VxSidebar::on_btVeritabani_clicked()
{
    setActiveItem(ui->btVeritabani);
    emit onContentChanged(800);
}
