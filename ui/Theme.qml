pragma Singleton
import QtQuick

// Every colour, size and measure that more than one panel uses.
QtObject {
    readonly property color paper: "#F6F4EE"
    readonly property color card: "#FFFFFF"
    readonly property color cardStripe: "#FBFAF7"
    readonly property color band: "#E6E9E5"
    readonly property color ink: "#17262B"
    readonly property color muted: "#55666C"
    readonly property color line: "#D5D9D4"
    readonly property color outline: "#7C8A8F"
    readonly property color brand: "#0B5563"
    readonly property color brandTint: "#DFECEE"
    readonly property color textOnBrand: "#FFFFFF"
    readonly property color mutedOnBrand: "#CFE4E7"
    readonly property color pressedShade: "#2617262B"
    readonly property color scrim: "#8017262B"

    readonly property color right: "#1E7A46"
    readonly property color rightTint: "#DDF2E4"
    readonly property color nearly: "#8A5A00"
    readonly property color nearlyTint: "#FDEFC9"
    readonly property color wrong: "#B3261E"
    readonly property color wrongTint: "#FBE3E0"

    readonly property string typeface: "Inter"
    readonly property string iconTypeface: "Material Icons"
    readonly property int titleSize: 24
    readonly property int headingSize: 19
    readonly property int bodySize: 17
    readonly property int smallSize: 14

    readonly property int stageWidth: 480
    readonly property int stageHeight: 800
    readonly property int bandHeight: 112
    // Screens end here, above Privacy and Disclaimer.
    readonly property int footerTop: 772
    readonly property int margin: 15
    readonly property int contentWidth: 450
    readonly property int radius: 14
    readonly property int controlHeight: 48
    // How far a finger may wander while it taps, in any direction: about a millimetre on a phone.
    readonly property real tapSlop: 10

    // Device pixels to a stage unit, at which pictures are drawn. The window keeps it up to date.
    property real pixelsPerUnit: 1
}
