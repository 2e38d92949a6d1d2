#pragma once

#include "WholeListViewController.h"

#include <QList>
#include <QString>

// The list screen over one kind of record. AddPage is made plainly; EditPage
// is told the tapped record and its index, and knows the rows' texts.
template <class R, class AddPage, class EditPage>
class RecordListViewController : public WholeListViewController
{
public:
    const QJsonArray &dataArray() const { return m_list.dataArray; }
    const QList<R> &modelArray() const { return m_list.modelArray; }

    void readCertificateID() { loadList(); }
    // Sends next as the whole list; a refusal reads as a failed delete.
    void keepUserCard(const QList<R> &next, ui::WholeListCore::Done done)
    {
        m_list.save(next, QStringLiteral("删除错误,请重试"), std::move(done));
    }
    // The delete button of the group `tag`.
    void click(int tag) { deleteAt(tag); }

protected:
    RecordListViewController(Look look, ui::WholeListOperations operations, QObject *parent)
        : WholeListViewController(std::move(look), parent)
        , m_list(std::move(operations), this)
    {
    }

    ui::WholeListCore &wholeList() override { return m_list; }
    void loadRecords(ui::WholeListCore::Done done) override { m_list.load(std::move(done)); }
    int recordCount() const override { return int(m_list.modelArray.size()); }

    QString rowText(int index, int row) const override
    {
        if (index < 0 || index >= m_list.modelArray.size())
            return {};
        return EditPage::textsOf(m_list.modelArray.at(index)).value(row);
    }

    void saveWithout(int index, ui::WholeListCore::Done done) override
    {
        QList<R> next = m_list.modelArray;
        next.removeAt(index);
        keepUserCard(next, std::move(done));
    }

    platform::ViewController *makeAddPage() override { return new AddPage; }

    platform::ViewController *makeEditPage(int index) override
    {
        auto *page = new EditPage;
        page->edit(m_list.modelArray.value(index), index);
        return page;
    }

    ui::WholeList<R> m_list;
};
