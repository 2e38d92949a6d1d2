# Precompiled headers. Every source parses a large part of Qt (and a test
# GoogleTest) before its own code; each kind of target parses those headers
# once, in a small target of its own whose header the others reuse.
#
# GCC uses a precompiled header only where it was made with the same build
# flags and with no macro it reads defined differently (-Winvalid-pch, an
# error under -Werror). So each owner links only the Qt modules that every
# target reusing it links, and holds headers of those modules alone: the
# Qt6::<Module> definitions a user adds (QT_NETWORK_LIB, …) are read by no
# header of it.
include_guard(GLOBAL)

option(CORPTRAVEL_PCH "Precompile the Qt and GoogleTest headers" ON)

set(CORPTRAVEL_PCH_CORE_HEADERS
  <QtCore/QByteArray> <QtCore/QDate> <QtCore/QDateTime> <QtCore/QHash> <QtCore/QJsonArray>
  <QtCore/QJsonDocument> <QtCore/QJsonObject> <QtCore/QJsonValue> <QtCore/QList> <QtCore/QMap>
  <QtCore/QObject> <QtCore/QPointer> <QtCore/QSet> <QtCore/QString> <QtCore/QStringList>
  <QtCore/QTimer> <QtCore/QUrl> <QtCore/QVariant> <QtCore/QVariantMap>
  <algorithm> <functional> <memory> <optional> <vector>)
set(CORPTRAVEL_PCH_GUI_HEADERS ${CORPTRAVEL_PCH_CORE_HEADERS}
  <QtGui/QColor> <QtGui/QFont> <QtGui/QFontMetrics> <QtGui/QImage> <QtGui/QMouseEvent>
  <QtGui/QPainter> <QtGui/QPixmap>)
set(CORPTRAVEL_PCH_WIDGETS_HEADERS ${CORPTRAVEL_PCH_GUI_HEADERS}
  <QtWidgets/QApplication> <QtWidgets/QLabel> <QtWidgets/QLineEdit> <QtWidgets/QPushButton>
  <QtWidgets/QScrollArea> <QtWidgets/QToolButton> <QtWidgets/QWidget>)
set(CORPTRAVEL_PCH_TEST_HEADERS <QtTest/QSignalSpy> <QtTest/QTest> <gtest/gtest.h>)

# corptravel_pch_owner(<name> HEADERS <headers>... LIBS <targets>...)
# A target made of nothing but the precompiled header of <headers>, built
# with what <targets> bring, for others to reuse.
function(corptravel_pch_owner name)
  cmake_parse_arguments(P "" "" "HEADERS;LIBS" ${ARGN})
  if(NOT CORPTRAVEL_PCH)
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// Only the precompiled header that other targets reuse.\n")
  endif()
  add_library(${name} OBJECT ${source})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  target_precompile_headers(${name} PRIVATE ${P_HEADERS})
endfunction()

# corptravel_use_pch(<target> <owner>)
function(corptravel_use_pch target owner)
  if(CORPTRAVEL_PCH)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()

# The libraries' owners: Qt Core alone (the platform's core, net, the order
# form, the sample service), with Qt Gui (model libraries), with Qt Widgets
# (page libraries and programs).
corptravel_pch_owner(corptravel_pch_core HEADERS ${CORPTRAVEL_PCH_CORE_HEADERS} LIBS Qt6::Core)
corptravel_pch_owner(corptravel_pch_gui HEADERS ${CORPTRAVEL_PCH_GUI_HEADERS} LIBS Qt6::Gui)
corptravel_pch_owner(corptravel_pch_widgets HEADERS ${CORPTRAVEL_PCH_WIDGETS_HEADERS} LIBS Qt6::Widgets)
