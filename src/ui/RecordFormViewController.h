#pragma once

#include "WholeListFormViewController.h"

#include <QList>
#include <QString>

// A form over one kind of record: its own copy of the whole list, and the
// saves that append to it or replace one of its elements.
template <class R>
class RecordFormViewController : public WholeListFormViewController
{
public:
    const QJsonArray &dataArray() const { return m_list.dataArray; }
    const QList<R> &modelArray() const { return m_list.modelArray; }

    // The record as the form shows it now.
    virtual R formRecord() const = 0;

    // Sends next as the whole list.
    void keepUserCard(const QList<R> &next, ui::WholeListCore::Done done)
    {
        m_list.save(next, QStringLiteral("提交异常,请重试"), std::move(done));
    }
    void readCertificateID() { m_list.load({}); }

protected:
    RecordFormViewController(Look look, ui::WholeListOperations operations, QObject *parent)
        : WholeListFormViewController(std::move(look), parent)
        , m_list(std::move(operations), this)
    {
    }

    ui::WholeListCore &wholeList() override { return m_list; }
    void loadRecords() override { readCertificateID(); }

    void saveAppending(ui::WholeListCore::Done done)
    {
        keepUserCard(m_list.modelArray + QList<R>{formRecord()}, std::move(done));
    }

    // An index the loaded list lacks cannot be saved.
    void saveReplacing(qint64 index, ui::WholeListCore::Done done)
    {
        QList<R> next = m_list.modelArray;
        if (index < 0 || index >= next.size()) {
            done(ui::WholeListCore::NotLoaded);
            return;
        }
        next[index] = formRecord();
        keepUserCard(next, std::move(done));
    }

    ui::WholeList<R> m_list;
};
