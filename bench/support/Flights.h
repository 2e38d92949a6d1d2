#pragma once

#include <QByteArray>
#include <QStringList>

namespace bench {

// The airlines of the benchmarks' flights.
const QStringList &airlineCodes();
// A search reply of 500 outbound flights, as the service writes it.
const QByteArray &flightReply();

} // namespace bench
