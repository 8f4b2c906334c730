#include "Strativa/ClientAlarmEventPool.h"

namespace Strativa {

namespace {

ClientAlarmEventStruct WithShortTexts(ClientAlarmEventStruct event)
{
    constexpr int MaxLength = CClientAlarmEventPool::MaxTextLength;
    event.strAlarmName = event.strAlarmName.left(MaxLength);

    ovraclient::IntelAlarmInfoStruct& person = event.struIntelAlarm;
    for (std::string* pText :
         {&person.strSimilarity, &person.strName, &person.strSex, &person.strProvince,
          &person.strCity, &person.strCertificateType, &person.strCertificateNumber,
          &person.strAgeGroup, &person.strGlasses}) {
        if (pText->size() > MaxLength)
            *pText = QString::fromStdString(*pText).left(MaxLength).toStdString();
    }
    return event;
}

} // namespace

CClientAlarmEventPool::CClientAlarmEventPool(ClientAlarmEventStruct struEvent)
    : m_event(WithShortTexts(std::move(struEvent)))
{}

} // namespace Strativa
