#pragma once

#include <QLabel>

// A label showing a product picture through the picture cache.
class VxImage : public QLabel
{
    Q_OBJECT
public:
    explicit VxImage(QWidget *parent = nullptr);

    void setPicture(const QString &dataUrl, const QString &key);
};
