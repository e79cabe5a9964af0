namespace mobi::player {}
