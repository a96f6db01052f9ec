import QtQuick
import BrindleOrv

// A box for one line of typing.
Rectangle {
    id: field

    property alias text: input.text
    property alias cursorPosition: input.cursorPosition
    property alias readOnly: input.readOnly
    property alias horizontalAlignment: input.horizontalAlignment
    property alias font: input.font
    // Its accessible name.
    property string name
    // What is wrong with what it holds, or nothing.
    property string problem
    // What it takes, once it has refused a character that was typed; C++ sets it.
    property string takes
    property string icon
    property bool secret: false
    // What is shown, muted, while the box is empty and can be typed in.
    property alias placeholder: placeholder.text
    // Further hints for an on-screen keyboard. Prediction is always off.
    property int hints: Qt.ImhNone
    property real leftPadding: icon ? 50 : 14
    property real rightPadding: 14
    // The most characters that it takes, which code keeps to; 0 for no limit.
    property int longest: 0
    readonly property bool full: longest > 0 && input.length >= longest
    // Whether a text too long for the box goes on over further lines, so that it is seen whole.
    // It is still one line of text: Enter adds no line.
    property bool wraps: false
    readonly property bool editable: enabled && !readOnly

    signal edited
    signal focusedIn
    signal focusedOut

    function takeFocus() {
        input.forceActiveFocus(Qt.MouseFocusReason);
    }
    function selectAll() {
        input.selectAll();
    }

    implicitHeight: wraps ? Math.max(Theme.controlHeight, input.contentHeight + 18) : Theme.controlHeight
    radius: 12
    color: editable ? Theme.card : Theme.band
    border.width: input.activeFocus ? 2 : 1
    border.color: problem ? Theme.wrong : input.activeFocus ? Theme.brand : editable ? Theme.outline : Theme.line

    Icon {
        x: 15
        anchors.verticalCenter: parent.verticalCenter
        name: field.icon
        color: Theme.muted
    }

    // The whole box takes the focus, not only the part that holds text.
    MouseArea {
        anchors.fill: parent
        visible: field.editable
        cursorShape: Qt.IBeamCursor
        onPressed: field.takeFocus()
    }

    Label {
        id: placeholder
        anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
        visible: field.editable && input.text === ""
        font.pixelSize: input.font.pixelSize
        color: Theme.muted
        Accessible.ignored: true
    }

    // A box that cannot be changed shows all of what it holds, such as a long name from the
    // server: wrapped, and then shrunk.
    Label {
        objectName: "readout"
        anchors { fill: parent; margins: 1; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
        visible: !field.editable && !field.secret && !field.wraps
        text: input.text
        font: input.font
        horizontalAlignment: input.horizontalAlignment
        Accessible.name: field.name + ": " + text
    }

    TextInput {
        id: input
        anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
        visible: field.editable || field.secret || field.wraps
        enabled: field.editable
        wrapMode: field.wraps ? TextInput.WrapAtWordBoundaryOrAnywhere : TextInput.NoWrap
        clip: contentWidth > width
        autoScroll: activeFocus
        color: Theme.ink
        selectionColor: Theme.brand
        selectedTextColor: Theme.textOnBrand
        font.family: Theme.typeface
        font.pixelSize: Theme.bodySize
        verticalAlignment: TextInput.AlignVCenter
        echoMode: field.secret ? TextInput.Password : TextInput.Normal
        inputMethodHints: Qt.ImhNoPredictiveText | field.hints
        activeFocusOnTab: true
        selectByMouse: true

        Keys.forwardTo: [field]
        // What was wrong may be mended now; it is checked again when the form is sent.
        onTextEdited: {
            field.problem = "";
            field.edited();
        }
        // Unlike the active focus, this stays while another window is in front.
        onFocusChanged: focus ? field.focusedIn() : field.focusedOut()
        onActiveFocusChanged: if (!activeFocus && Window.activeFocusItem) focus = false

        Accessible.role: Accessible.EditableText
        Accessible.name: field.name
        Accessible.description: field.problem
        Accessible.passwordEdit: field.secret
    }
}
