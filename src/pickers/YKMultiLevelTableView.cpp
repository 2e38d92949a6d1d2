/*
 * Shows a flat list of nodes as a folding tree, acting as its own data source and delegate.
 * setNodes marks leaves and roots, fills in levels, seeds tempNodes with the top rows and opens
 * them. From then on a row tap goes through tapRowAt, which inserts or removes rows in tempNodes
 * before the table reloads. Choosing a node is separate: the cell's radio button leads to the
 * block signal.
 */
#include "YKMultiLevelTableView.h"

#include "YKNodeCell.h"

#include <QSet>

// A null root becomes "" because sameNodeID never matches a null identifier, which would leave the
// tree without top rows. rootID must be set before setNodes reads it.
YKMultiLevelTableView::YKMultiLevelTableView(const QRect &frame, const QList<YKNode> &nodes, const QString &rootNodeID,
                                             bool needPreservation, QWidget *parent)
    : platform::TableView(Style::Plain, parent)
    , rootID(rootNodeID.isNull() ? QStringLiteral("") : rootNodeID)
    , m_preservation(needPreservation)
{
    setGeometry(frame);
    setSeparatorStyle(SeparatorStyle::None);
    setBackgroundColor(Qt::white);
    setDataSource(this);
    setDelegate(this);
    setNodes(nodes);
}

void YKMultiLevelTableView::setNodes(const QList<YKNode> &nodes)
{
    m_nodes = nodes;
    tempNodes.clear();
    bool anyUnleveled = false;
    for (const YKNode &node : std::as_const(m_nodes)) {
        bool leaf = true;
        bool root = true;
        for (const YKNode &other : std::as_const(m_nodes)) {
            if (sameNodeID(other->parentID, node->childrenID))
                leaf = false;
            if (sameNodeID(other->childrenID, node->parentID))
                root = false;
            if (!leaf && !root)
                break;
        }
        node->leaf = leaf;
        node->root = root;
        if (sameNodeID(node->parentID, rootID))
            tempNodes.append(node);
        if (node->level == 0)
            anyUnleveled = true;
    }
    // One node with level 0 is enough to have the levels worked out again from the root for the
    // whole list.
    if (anyUnleveled)
        setDepth(1, {rootID}, m_nodes);
    all();
    reloadData();
}

void YKMultiLevelTableView::setDepth(uint depth, const QStringList &parentIDs, QList<YKNode> childrenNodes)
{
    // Rounds instead of recursion: one per level.
    QStringList parents = parentIDs;
    while (!childrenNodes.isEmpty()) {
        QStringList next;
        QList<YKNode> remaining;
        for (const YKNode &node : std::as_const(childrenNodes)) {
            // A null QString compares equal to "", so without the null test a node that has no
            // parent would pass as a child of the "" root.
            if (!node->parentID.isNull() && parents.contains(node->parentID)) {
                node->level = depth;
                next.append(node->childrenID);
            } else {
                remaining.append(node);
            }
        }
        // A round that places nothing ends the loop, so nodes whose parent is never reached keep
        // their level instead of looping forever.
        if (next.isEmpty())
            return;
        childrenNodes = remaining;
        parents = next;
        ++depth;
    }
}

void YKMultiLevelTableView::all()
{
    // The size is read again on each pass because a tap inserts children just below its row, and
    // the loop then reaches those too. With A over B over C, all closed, the list grows from one
    // row to three.
    for (int row = 0; row < tempNodes.size(); ++row)
        tapRowAt(row, false);
}

// Takes the parent's row and returns the last row filled, so siblings land after each other's
// subtrees. For a parent at row 2, an open child goes to 3, its two children to 4 and 5, and the
// next sibling to 6.
int YKMultiLevelTableView::expandNodesForParentID(const QString &parentID, int insertIndex)
{
    for (const YKNode &node : std::as_const(m_nodes)) {
        if (!sameNodeID(node->parentID, parentID))
            continue;
        // A node already in view (an identifier that repeats) shows once.
        if (tempNodes.contains(node))
            continue;
        if (!m_preservation)
            node->expand = false;
        ++insertIndex;
        tempNodes.insert(insertIndex, node);
        reloadArray.append(insertIndex);
        if (node->isExpand())
            insertIndex = expandNodesForParentID(node->childrenID, insertIndex);
    }
    return insertIndex;
}

void YKMultiLevelTableView::foldNodesForLevel(uint level, int currentIndex)
{
    const int start = currentIndex + 1;
    int end = start;
    // Descendants sit directly below their parent with higher levels, so the first row at the same
    // or a lower level ends the subtree. Folding row 0 of levels 1, 2, 3, 2, 1 removes rows 1 to
    // 3.
    while (end < tempNodes.size() && tempNodes[end]->level > level) {
        reloadArray.append(end);
        ++end;
    }
    tempNodes.remove(start, end - start);
}

void YKMultiLevelTableView::tapRowAt(int row, bool reload)
{
    if (row < 0 || row >= tempNodes.size())
        return;
    const YKNode node = tempNodes[row];
    if (node->isLeaf())
        return;
    node->expand = !node->expand;
    reloadArray.clear();
    if (node->isExpand())
        expandNodesForParentID(node->childrenID, row);
    else
        foldNodesForLevel(node->level, row);
    if (reload)
        reloadData();
}

int YKMultiLevelTableView::numberOfRowsInSection(platform::TableView *, int)
{
    return int(tempNodes.size());
}

platform::TableViewCell *YKMultiLevelTableView::cellForRowAtIndexPath(platform::TableView *tableView,
                                                                      const platform::IndexPath &indexPath)
{
    auto *cell = qobject_cast<YKNodeCell *>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("cell")));
    if (!cell) {
        cell = new YKNodeCell(platform::TableViewCell::Style::Default, QStringLiteral("cell"));
        connect(cell, &YKNodeCell::cell_block, this, [this](int row) {
            if (row >= 0 && row < tempNodes.size())
                emit block(tempNodes[row]);
        });
    }
    const YKNode node = tempNodes.value(indexPath.row);
    cell->setChecked(node && !seleStr_ID.isNull() && node->O_ID == seleStr_ID);
    // The size has to be in place before setNode, which lays the row out from it.
    cell->rect = QRect(0, 0, width(), 45);
    cell->setNode(node);
    cell->setRow(indexPath.row);
    return cell;
}

qreal YKMultiLevelTableView::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &)
{
    return 45;
}

void YKMultiLevelTableView::didSelectRowAtIndexPath(platform::TableView *tableView,
                                                    const platform::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    tapRowAt(indexPath.row, true);
}
