/*
 * Builds the two-row form for a mileage card and reads it back as a record. The variant supplies
 * what differs between the forms: title, look, field tag and message. Row 0 is the airline and row
 * 1 the card number, an order that the constructor, textsOf and formRecord must share.
 */
#include "MileageFormViewController.h"

#include "UserLists.h"

#include "ui/FormField.h"

const QString MileageFormViewController::AirlinePrompt = QStringLiteral("请选择航空公司");

const QStringList &MileageFormViewController::airlines()
{
    // The literals are joined before the split, so each part needs its single trailing space:
    // without it two names merge, with a second one an empty entry appears.
    static const QStringList names =
        QStringLiteral(
            "中国国航 海南航空 东方航空 南方航空 山东航空 四川航空 深圳航空 上海航空 吉祥航空 厦门航空 祥鹏航空 "
            "中国联合航空 东星航空 春秋航空 奥凯航空 大新华航空 瑞丽航空 东海航空 成都航空 华夏航空 长龙航空 "
            "天津航空 首都航空 昆明航空 河北航空 重庆航空 西部航空 青岛航空 西藏航空 河南航空 云南英安")
            .split(u' ');
    return names;
}

QStringList MileageFormViewController::textsOf(const CardMileageCellModel &record)
{
    return {record.UM_TYPE, record.UM_NO};
}

// The base is initialised before m_variant, so the variant is still whole when Look copies from it
// and is moved from only afterwards.
MileageFormViewController::MileageFormViewController(Variant variant, QObject *parent)
    : RecordFormViewController(
        Look{variant.title,
             {{RowKind::Choice, QStringLiteral("航空公司"), QStringLiteral("ico_airline")},
              {RowKind::Field, QStringLiteral("里程卡号"), QStringLiteral("ico_card"), variant.numberTag}},
             airlines(),
             AirlinePrompt,
             variant.radius,
             variant.stroke,
             0.1,
             false,
             variant.loadsOnEveryShowing},
        account::mileageCardList(), parent)
    , m_variant(std::move(variant))
{
}

CardMileageCellModel MileageFormViewController::formRecord() const
{
    CardMileageCellModel record;
    record.UM_TYPE = rowText(0);
    // The tag must be the one given to the number row in the constructor.
    record.UM_NO = ui::fieldText(fieldWithTag(m_variant.numberTag));
    return record;
}

QString MileageFormViewController::invalidInput() const
{
    return formRecord().UM_NO.isEmpty() ? m_variant.emptyMessage : QString();
}
