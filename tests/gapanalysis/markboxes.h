/*
 * Types into, and reads back from, the rows of a mark sheet and the template list, so that tests
 * give only a row number.
 */
#pragma once

#include "tests/support/testapp.h"

namespace orv::test {

inline void enterMark(TestApp& app, int row, const QString& mark)
{
    app.tapRow("gapsheetcomplete", row, "datavalue");
    app.type(mark);
}

inline QString markIn(TestApp& app, int row)
{
    return app.row("gapsheetcomplete", row, "datavalue").property("text").toString();
}

inline int tickOf(TestApp& app, int row)
{
    return app.row("gapeditlist", row, "tick").property("frame").toInt();
}

} // namespace orv::test
