// The employee look-up with a large company: mapping, marking and showing a
// 3,000-employee reply against the bare parse, and one tap.
#include "travellers/AP_User_NameModel.h"
#include "travellers/LookUpViewController.h"

#include "net/Reply.h"
#include "platform/Animations.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <benchmark/benchmark.h>

namespace {

// Times the employee look-up from the bytes of a reply to the marked rows on the page.
// employeesReply() and page() each build their result on the first call and keep it for the whole
// run, so the benchmarks share one reply and, where they need it, one shown page.
// BM_LookUpParseOnly and BM_LookUpParseMap leave the page alone; the others hand it a list through
// showEmployees() and then process events. As the page is shared, each of those sets its own list
// and does not count on what an earlier one left.
constexpr int kEmployees = 3000;
constexpr int kChosen = 200;

// Switches animations off on each call, so page() calls it before it builds anything.
QApplication &application()
{
    // The bench's main makes the one application.
    platform::Animations::setEnabled(false);
    return *static_cast<QApplication *>(QCoreApplication::instance());
}

const QByteArray &employeesReply()
{
    // Built on the first call; the benchmarks ask for it before their loops, so the building is
    // not timed.
    static const QByteArray bytes = [] {
        QJsonArray employees;
        // Departments repeat every 40 employees and cost centres every 10. Employee 45 gets E-45,
        // 部门5, 中心5 and the phone 13900000045.
        for (int i = 0; i < kEmployees; ++i)
            employees.append(QJsonObject{{"USER_UID", QStringLiteral("E-%1").arg(i)},
                                         {"USER_NO", QString::number(i)},
                                         {"USER_NAME", QStringLiteral("员工%1").arg(i)},
                                         {"USER_ORGNAME", QStringLiteral("部门%1").arg(i % 40)},
                                         {"USER_ORGID", QStringLiteral("ORG-%1").arg(i % 40)},
                                         {"USER_PHONE", QStringLiteral("139%1").arg(i, 8, 10, QLatin1Char('0'))},
                                         {"USER_EMAIL", QStringLiteral("e%1@corp.example").arg(i)},
                                         {"USER_CONSTCENTERNAME", QStringLiteral("中心%1").arg(i % 10)},
                                         {"USER_GJ", "中国"},
                                         {"Sys_User_NO",
                                          QStringLiteral("D%1,员工%1,身份证,1101011990%2,2035-01-01,,,男,1990-01-01")
                                              .arg(i)
                                              .arg(i, 8, 10, QLatin1Char('0'))},
                                         {"Sys_User_Mileage", ""}});
        const QJsonObject reply{{"FAG", "1"}, {"Error", ""}, {"RET", QJsonObject{{"Sys_Link_User_Data", employees}}}};
        return QJsonDocument(reply).toJson(QJsonDocument::Compact);
    }();
    return bytes;
}

LookUpViewController *page()
{
    application();
    static LookUpViewController *lookUp = [] {
        auto *p = new LookUpViewController;
        QJsonArray chosen;
        // Steps of 15 spread the chosen over the whole list. The last is E-2985, still below
        // kEmployees, so each chosen id matches an employee.
        for (int i = 0; i < kChosen; ++i)
            chosen.append(QJsonObject{{"IP_UID", QStringLiteral("E-%1").arg(i * 15)}});
        // The chosen employees and the title are in place before the view is first asked for.
        p->pushUserArray = chosen;
        p->headerTitle = QStringLiteral("新增常用旅客");
        p->view()->resize(375, 603);
        p->view()->show();
        return p;
    }();
    return lookUp;
}

void BM_LookUpParseOnly(benchmark::State &state)
{
    const QByteArray &bytes = employeesReply();
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(doc);
    }
}

// Parse and map only: what the page itself adds is the rest of the next one.
void BM_LookUpParseMap(benchmark::State &state)
{
    const QByteArray &bytes = employeesReply();
    for (auto _ : state) {
        const net::Reply reply = net::Reply::read(bytes);
        const QList<AP_User_NameModel> list = reply.list<AP_User_NameModel>(QStringLiteral("Sys_Link_User_Data"));
        benchmark::DoNotOptimize(list.data());
    }
}

// Judged twice at the end of the run: against BM_LookUpParseOnly, with a budget of 1.0, and
// against a fixed limit of 8 ms.
void BM_LookUpParseMapMarkShow(benchmark::State &state)
{
    const QByteArray &bytes = employeesReply();
    LookUpViewController *lookUp = page();
    for (auto _ : state) {
        const net::Reply reply = net::Reply::read(bytes);
        lookUp->showEmployees(reply.list<AP_User_NameModel>(QStringLiteral("Sys_Link_User_Data")));
        // Processed inside the round, so work that showEmployees() leaves to the event loop is
        // counted too.
        QCoreApplication::processEvents();
    }
}

// Marking and showing a list already mapped.
void BM_LookUpMarkShow(benchmark::State &state)
{
    LookUpViewController *lookUp = page();
    // Mapped before the loop, so the difference from BM_LookUpParseMapMarkShow is the parse and
    // the mapping.
    const QList<AP_User_NameModel> employees = net::Reply::answered(QJsonDocument::fromJson(employeesReply()).object())
                                                   .list<AP_User_NameModel>(QStringLiteral("Sys_Link_User_Data"));
    for (auto _ : state) {
        lookUp->showEmployees(employees);
        QCoreApplication::processEvents();
    }
}

void BM_LookUpTap(benchmark::State &state)
{
    LookUpViewController *lookUp = page();
    lookUp->showEmployees(net::Reply::answered(QJsonDocument::fromJson(employeesReply()).object())
                              .list<AP_User_NameModel>(QStringLiteral("Sys_Link_User_Data")));
    int row = 0;
    for (auto _ : state) {
        // Taps rows 0 to 19 in turn and then starts over: round 21 taps row 0 again, so the number
        // of rows touched stays at twenty however long the run is.
        lookUp->toggle(row++ % 20);
        QCoreApplication::processEvents();
    }
}

} // namespace

BENCHMARK(BM_LookUpParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookUpParseMap)->Unit(benchmark::kMillisecond);
// The unit only affects the printed table. The reporter turns times back into seconds, so 8 ms
// becomes 0.008, the value its limit is compared with.
BENCHMARK(BM_LookUpParseMapMarkShow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookUpMarkShow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookUpTap)->Unit(benchmark::kMicrosecond);
