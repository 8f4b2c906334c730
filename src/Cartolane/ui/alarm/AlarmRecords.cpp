#include "Cartolane/ui/alarm/AlarmRecords.h"

HotspotAlarmInfoStruct::HotspotAlarmInfoStruct(int nEmap, int nHotspot, std::string strPlugin,
                                               std::string strDevice, std::string strChannel,
                                               std::string strAlarmInput, std::string strDoor,
                                               std::string strRegion)
    : HotspotAlarmInfoStruct(nEmap, nHotspot, std::move(strPlugin), -1, -1,
                             std::move(strAlarmInput), std::move(strDoor), std::move(strRegion))
{
    strDeviceKey = std::move(strDevice);
    strChannelGUID = std::move(strChannel);
}

HotspotAlarmInfoStruct::HotspotAlarmInfoStruct(int nEmap, int nHotspot, std::string strPlugin,
                                               int nDevice, int nObject, std::string strAlarmInput,
                                               std::string strDoor, std::string strRegion)
    : nEmapID(nEmap),
      nHotspotID(nHotspot),
      strDeviceGUID(std::move(strPlugin)),
      nDeviceID(nDevice),
      nSubID(nObject),
      strAlarmInputGUID(std::move(strAlarmInput)),
      strDoorGUID(std::move(strDoor)),
      strRegionGUID(std::move(strRegion))
{}
