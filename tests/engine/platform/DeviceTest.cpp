/*
 * Checks which addresses Device opens, what sharing leaves in the data folder and on the
 * clipboard, and which hosts count as this machine. Device and Paths hold process-wide state, so
 * the fixture resets Device around each test and takes the data folder away again afterwards.
 */
#include "engine/platform/Device.h"
#include "engine/media/Pictures.h"
#include "engine/platform/Files.h"
#include "support/Testing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace skyvale {
namespace {

class DeviceTest : public testing::Test {
protected:
    DeviceTest() { Device::Reset(); }
    ~DeviceTest() override
    {
        Device::Reset();
        Paths::SetData({});
    }
};

TEST_F(DeviceTest, OpensWebAddressesOnly)
{
    QStringList opened;
    Device::System().openAddress = [&](const QString& address) { opened << address; };

    // The last one has an allowed scheme but no host, so checking the scheme alone would let it
    // through.
    for (const char* address : {"file:///etc/passwd", "https://example.org/rate", "javascript:x", "--help", "http://"})
        Device::OpenAddress(address);

    EXPECT_EQ(opened, QStringList{"https://example.org/rate"});
}

TEST_F(DeviceTest, SharingWritesThePictureAndFillsTheClipboard)
{
    const QTemporaryDir data;
    Paths::SetData(data.path());
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);

    Device::Share(picture, "Shot", "My result", "");

    // The title becomes the file name. PNG loses nothing, so the loaded picture can be compared
    // exactly.
    EXPECT_EQ(Pictures::Load(data.filePath("Shot.png")), picture);
    EXPECT_EQ(QGuiApplication::clipboard()->image(), picture);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "My result");
}

TEST_F(DeviceTest, AServerOnThisMachineIsAlwaysReachable)
{
    for (const char* server : {"http://127.0.0.1:7420", "http://localhost", "http://[::1]:80"}) {
        Device::SetServer(server);
        EXPECT_TRUE(Device::IsReachable()) << server;
    }
    EXPECT_FALSE(Device::IsOwnHost("192.168.1.2"));
}

} // namespace
} // namespace skyvale
