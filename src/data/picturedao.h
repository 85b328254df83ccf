#pragma once

#include "data/basedao.h"

#include <QByteArray>

#include <functional>

// Product pictures (PNG or JPEG bytes) in POS_PICTURE. Products refer to a picture by id, so a
// picture shared by many products is stored, read and decoded once.
class PictureDao : public BaseDao
{
    Q_OBJECT
public:
    using BaseDao::BaseDao;

    static bool createTable();
    // The new picture's id, 0 on failure.
    qint32 insert(const QByteArray &bytes);
    // Every picture an active product shows (with a group id: of that group). False on failure.
    bool forEachUsed(const std::function<void(qint32 id, const QByteArray &bytes)> &visit, qint32 groupId = 0);
    // The picture's bytes; empty when there is none (or on failure).
    QByteArray find(qint32 id);
    // Deletes the picture unless a product still shows it. False on failure.
    bool removeUnused(qint32 id);
};
