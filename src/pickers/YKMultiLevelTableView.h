/*
 * Keeps two lists over the same shared node objects: m_nodes holds the full set, tempNodes the
 * rows in view, in display order. Opening and folding edit tempNodes and the nodes' expand flags,
 * while m_nodes changes in setNodes alone.
 */
#pragma once

#include "YKNodeModel.h"
#include "platform/TableView.h"

#include <QList>
#include <QStringList>

// A tree of nodes that opens and closes level by level; the radio button
// of a row reports that row's node.
class YKMultiLevelTableView : public platform::TableView,
                              public platform::TableViewDataSource,
                              public platform::TableViewDelegate
{
    Q_OBJECT
public:
    YKMultiLevelTableView(const QRect &frame, const QList<YKNode> &nodes, const QString &rootNodeID,
                          bool needPreservation, QWidget *parent = nullptr);

    // Read when setNodes runs, so a new value has no effect on the rows until the nodes are set
    // again.
    QString rootID;
    QList<YKNode> nodes() const { return m_nodes; }
    void setNodes(const QList<YKNode> &nodes);
    bool isPreservation() const { return m_preservation; }
    QList<YKNode> tempNodes;
    QList<int> reloadArray;
    // Compared with each node's O_ID when a cell is filled; null means that no row is checked.
    QString seleStr_ID;

    void setDepth(uint depth, const QStringList &parentIDs, QList<YKNode> childrenNodes);
    void all();
    int expandNodesForParentID(const QString &parentID, int insertIndex);
    void foldNodesForLevel(uint level, int currentIndex);

    using platform::TableView::cellForRowAtIndexPath;
    using platform::TableView::numberOfRowsInSection;
    int numberOfRowsInSection(platform::TableView *tableView, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

signals:
    // A row's radio button was pressed, with the node that row shows.
    void block(const YKNode &node);

private:
    // Toggles one row's node and ignores leaves and rows out of range. Passing false for reload
    // lets a caller make many changes and refresh once.
    void tapRowAt(int row, bool reload);

    QList<YKNode> m_nodes;
    // When false, children are closed each time their parent opens; when true they come back as
    // they were left.
    bool m_preservation = false;
};
