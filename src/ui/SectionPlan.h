#pragma once

#include <QList>

#include <optional>

namespace ui {

// A table's sections as runs of kinds: (header, 1), (segment, n), … Built
// once when the page's data arrives, so height, cell and tap switches ask
// at(section) for a kind and its index within the run rather than counting.
// Kind is any enum; the plan holds no widgets.
template <typename Kind>
class SectionPlan
{
public:
    struct Ref
    {
        Kind kind;
        int index = 0;
        friend bool operator==(const Ref &, const Ref &) = default;
    };

    // A run of count sections of one kind; a count of zero or less adds none.
    SectionPlan &add(Kind kind, int count = 1)
    {
        if (count > 0)
            m_runs.append({kind, count});
        return *this;
    }

    int count() const
    {
        int total = 0;
        for (const Run &run : m_runs)
            total += run.count;
        return total;
    }

    // Nothing for a section outside the plan.
    std::optional<Ref> at(int section) const
    {
        if (section < 0)
            return std::nullopt;
        for (const Run &run : m_runs) {
            if (section < run.count)
                return Ref{run.kind, section};
            section -= run.count;
        }
        return std::nullopt;
    }

    // The kind of every section in order.
    QList<Kind> kinds() const
    {
        QList<Kind> out;
        for (const Run &run : m_runs)
            for (int i = 0; i < run.count; ++i)
                out.append(run.kind);
        return out;
    }

    // The first section of a kind, or -1.
    int first(Kind kind) const
    {
        int section = 0;
        for (const Run &run : m_runs) {
            if (run.kind == kind)
                return section;
            section += run.count;
        }
        return -1;
    }

private:
    struct Run
    {
        Kind kind;
        int count = 0;
    };
    QList<Run> m_runs;
};

} // namespace ui
