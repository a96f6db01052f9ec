import QtQuick
import BrindleOrv

Label {
    font.pixelSize: Theme.headingSize
    font.weight: Font.DemiBold

    Accessible.role: Accessible.Heading
}
