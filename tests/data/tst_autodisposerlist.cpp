/*
 * Checks how an AutoDisposerList owns the entities put into it. It takes a parentless entity as
 * its child, leaves an entity that already has a parent with that parent, and gives up whatever is
 * removed. It also drops an entity deleted from outside. QPointer guards show which objects went
 * with the list.
 */
#include "data/autodisposerlist.h"
#include "data/parameterentity.h"

#include <QPointer>
#include <QtTest>

class TstAutoDisposerList : public QObject
{
    Q_OBJECT

private slots:
    void ownsWhatItHolds()
    {
        QObject elsewhere;
        QPointer<ParameterEntity> orphan = new ParameterEntity;
        QPointer<ParameterEntity> owned = new ParameterEntity(&elsewhere);
        QPointer<ParameterEntity> taken = new ParameterEntity;
        {
            AutoDisposerList list;
            list.append(orphan);
            list.append(owned);
            list.append(taken);
            // The same entity appended a second time is expected not to be added again, so the
            // count stays at three.
            list.append(orphan); // once only
            QCOMPARE(list.count(), 3);
            QCOMPARE(orphan->parent(), &list);
            // An entity with a parent keeps that parent, yet the list still deletes it when the
            // list is destroyed.
            QCOMPARE(owned->parent(), &elsewhere);

            QVERIFY(list.remove(taken));
            QVERIFY(!list.remove(taken));
            // Removing an entity is expected to clear the parent the list gave it.
            QCOMPARE(taken->parent(), nullptr);
            QCOMPARE(list.count(), 2);
            QCOMPARE(list.at(0), orphan.data());
            QCOMPARE(list.itemAt<ParameterEntity>(1), owned.data());
        }
        QVERIFY(!orphan);
        QVERIFY(!owned); // still in the list, so deleted with it
        QVERIFY(taken);
        // Only the removed entity outlived the list, so the test frees it here.
        delete taken;
    }

    void entityDeletedElsewhereLeaves()
    {
        AutoDisposerList list;
        auto *first = new ParameterEntity;
        auto *second = new ParameterEntity;
        list.append(first);
        list.append(second);
        delete first;
        // Deleting an entity elsewhere shrinks the list at once, so the second entity moves up to
        // index 0.
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.at(0), second);
    }
};

QTEST_GUILESS_MAIN(TstAutoDisposerList)

#include "tst_autodisposerlist.moc"
