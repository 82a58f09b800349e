/*
 * Polls the device on every update and paints what it finds. There is no counting of failures as
 * in ConnectionManager, so a single failed check shows at once. UI_Check asks the manager instead,
 * and so can disagree with the display during a short outage.
 */
#include "Nimbra/Tools/Network/Demo/NetworkCheckExample.h"

#include "Engine/Platform/Device.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Nimbra/Tools/Network/ConnectionManager.h"

namespace Nimbra {

using namespace Engine;

namespace {

const ComponentType<NetworkCheckExample> NetworkCheckExampleType;

struct Status {
    Color color;
    const char* text;
};

Status StatusOf(const Device& device) {
    if (!device.HasInternet())
        return {{1, 0, 0, 1}, "Offline"};
    // Both together must be tested before either alone, because the single tests below would match
    // too and hide this case.
    if (device.IsOnWifi() && device.IsOnMobileData())
        return {{0, 1, 1, 1}, "Online Wifi Online Mobile"};
    if (device.IsOnWifi())
        return {{0, 1, 0, 1}, "Online Wifi "};
    if (device.IsOnMobileData())
        return {{0, 0, 1, 1}, "Online Mobile"};
    // Online through neither of the two: the same red as offline, but no text.
    return {{1, 0, 0, 1}, ""};
}

} // namespace

void NetworkCheckExample::Describe(Schema<NetworkCheckExample>& schema) {
    schema.Handler("UI_Check", &NetworkCheckExample::UI_Check);
}

void NetworkCheckExample::UI_Check() {
    ConnectionManager::Instance()->CheckWithNotification();
}

void NetworkCheckExample::OnUpdate() {
    const Status status = StatusOf(Device::Current());
    Owner().Child(0).Require<Image>().SetColor(status.color);
    Owner().Child(1).Require<Text>().SetText(status.text);
}

} // namespace Nimbra
