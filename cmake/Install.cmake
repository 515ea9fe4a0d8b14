# The game finds its content at ../share/velkor/content from itself, so the prefix can be anywhere and can be moved.
install(TARGETS velkor DESTINATION bin)
install(DIRECTORY content DESTINATION share/velkor)
install(FILES cmake/velkor.desktop DESTINATION share/applications)
install(FILES content/Icons/App.svg DESTINATION share/icons/hicolor/scalable/apps RENAME velkor.svg)
