import QtQuick
import BrindleOrv

// A row that names a group of students, and leads on.
TextSelect {
    objectName: "groupexport2"
    icon: "groups"
}
