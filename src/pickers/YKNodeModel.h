#pragma once

#include <QString>

#include <memory>

// One row of the department tree.
struct YKNodeModel
{
    QString parentID;   // the parent's childrenID; "" at the top
    QString childrenID; // what the children carry as parentID
    QString name;
    uint level = 0; // 1 at the top once computed
    bool expand = false;
    bool leaf = false;
    bool root = false;
    QString O_ID;
    QString O_PID;

    bool isExpand() const { return expand; }
    bool isLeaf() const { return leaf; }
    bool isRoot() const { return root; }

    static std::shared_ptr<YKNodeModel> nodeWithParentID(const QString &parentID, const QString &name,
                                                         const QString &childrenID, uint level, bool isExpand)
    {
        auto node = std::make_shared<YKNodeModel>();
        node->parentID = parentID;
        node->name = name;
        node->childrenID = childrenID;
        node->level = level;
        node->expand = isExpand;
        return node;
    }
};

using YKNode = std::shared_ptr<YKNodeModel>;

// Identifiers match only when both are present: a node without a parent
// is nobody's child, not a top-level node.
inline bool sameNodeID(const QString &a, const QString &b)
{
    return !a.isNull() && !b.isNull() && a == b;
}
