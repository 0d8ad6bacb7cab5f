/*
 * Starts the game as the development build, which also offers the --editor and --capture options.
 */
#include "app/programs/Launch.h"

int main(int argc, char** argv)
{
    return App::Launch(Config::BuildType::Development, argc, argv);
}
