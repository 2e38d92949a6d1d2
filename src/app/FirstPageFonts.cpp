#include "FirstPageFonts.h"

#include "hotel/search/HotelServices.h"
#include "platform/Fonts.h"

#include <QApplication>

namespace app {

namespace {

// Every lunar day and month the calendars can show, and the holidays from
// the new year to the spring festival. Those of other months are left to
// the calendar: each character warmed holds some 60 kB of the font's file
// in memory.
const QString Calendar = QStringLiteral("一二三四五六七八九十初廿正冬腊月元旦小年除夕春节");

// A font as the pages ask for it: a family by name (platform::Fonts::named),
// or the system font when none is named.
struct Asked
{
    int size;
    bool bold;
    QString characters;
    QString family = {};
};

// The app's own font first, then each font asked for.
QList<platform::FontWarmUp::Text> textsOf(const QString &appFont, std::initializer_list<Asked> asked,
                                          bool everyPlace = false)
{
    QList<platform::FontWarmUp::Text> texts{{QApplication::font(), appFont, everyPlace}};
    for (const Asked &text : asked) {
        QFont font = platform::Fonts::system(text.size);
        font.setBold(text.bold);
        texts.append({font, text.characters, everyPlace, text.family});
    }
    return texts;
}

} // namespace

QList<platform::FontWarmUp::Text> firstPageTexts()
{
    // The search fields and the stay calendar's months keep the app's own font.
    return textsOf(
        QStringLiteral("0123456789入名城市年或拼月查询输音"),
        {
            {10, false, Calendar + QStringLiteral("始开束结")},
            {10, true, Calendar},
            {11, false, QStringLiteral("0123456789")},
            {11, true, QStringLiteral("前当最热近门")},
            {12, false, QStringLiteral("单场审市我批的订部页首")},
            {13, false,
             Calendar
                 + QStringLiteral("0123456789>付内前助单国城审市帮店当待性您批支改日有期机条火的票签订质费车酒际")},
            {13, true, QStringLiteral("0123456789")},
            {14, false,
             Calendar
                 + QStringLiteral(
                     "/0123456789—价住入公共关出到前历发史后周因地址城天字密市常店当录待忘性我户敬日明星晚最期格热"
                     "用登的码票离私程级订记请质达近酒键门，？")},
            {14, true, QStringLiteral("今后天明")},
            {15, false, QStringLiteral("单往程返")},
            {16, false, QStringLiteral(".0123456789上业中京企位北南圳天安定州差广庆思成旅日月杭武汉津海深西远都重陈")},
            {16, true, QStringLiteral("一三二五六四日")},
            {17, true, QStringLiteral("/0123456789出历城市店择日期查火班票航行询请车选酒")},
            {18, false, QStringLiteral("()0123456789上不二京位公北司周因年必性搜日月海票私空索航舱订质选限")},
            // The login page's fields, the calendars' month headers.
            {14, false, QStringLiteral("号名客密户用码编"), QStringLiteral("Arial")},
            {17, false, QStringLiteral("0123456789年月"), QStringLiteral("HelveticaNeue")},
            {15, false, QStringLiteral("一三二五六四日"), QStringLiteral("HelveticaNeue-Light")},
        });
}

QList<platform::FontWarmUp::Text> listPageTexts()
{
    // Only characters the first pages warm in some font, and ASCII ones:
    // their glyphs come from file pages already read, so another size costs
    // the rendering and little memory ("¥" alone held some 250 kB more at
    // the login page). The tabs' bold 15 is a font of its own.
    return textsOf(
        QStringLiteral("+一中二关前后周天字客常我择日机用的请选键"),
        {
            {10, false, QStringLiteral("-0156住离")},
            {12, false, QStringLiteral("%()*-.0123456789:三中价关北南发号国城客小海都门")},
            {13, false, QStringLiteral("选")},
            {14, false, QStringLiteral("()-.:ABCFHKLMQTUYZ|上中京付北单南国州广庆思支有机武汉津海空签航舱远都重陈首")},
            {14, true, QStringLiteral("店火车酒")},
            {15, true, QStringLiteral("机票")},
            {16, false, QStringLiteral("出始票选")},
            {17, true, QStringLiteral("()上京北单机海订")},
            {18, false, QStringLiteral(".:")},
        },
        true);
}

QStringList firstPagePictures()
{
    QStringList pictures{
        // the searches: trip kinds, the city swap, a field's clearing, the hotel's place
        QStringLiteral("icon_radio_checked"),
        QStringLiteral("icon_radio_unchecked"),
        QStringLiteral("ico_city_airchange"),
        QStringLiteral("icon_log_delete"),
        QStringLiteral("icon_hotel_location"),
        QStringLiteral("icon_point"),
        // the flight list
        QStringLiteral("ico_left_white_max"),
        QStringLiteral("ico_right_white_max"),
        QStringLiteral("ico_calendar_min"),
        QStringLiteral("ico_data_screen"),
        QStringLiteral("ico_date_soft_up"),
        QStringLiteral("ico_price_soft"),
        QStringLiteral("ico_dancheng_fanhui"),
        QStringLiteral("icon_daoda"),
        QStringLiteral("icon_select_baoxian-0"),
        // the hotel list (its rows' facility marks follow)
        QStringLiteral("icon_log_select"),
        QStringLiteral("ico_data_xingji"),
        QStringLiteral("ico_data_paixu"),
        QStringLiteral("ico_fanhui"),
        QStringLiteral("backImg"),
        QStringLiteral("icon_star"),
        // the traveller picker; the tabs' icons as the orders tab is chosen
        QStringLiteral("icon_log_unremeber"),
        QStringLiteral("home"),
        QStringLiteral("订单"),
    };
    // Any of them a hotel of the list may have.
    for (const hotel::HotelService &service : hotel::HotelServices::all())
        pictures << service.icon;
    return pictures;
}

} // namespace app
