/*
 * Lets GoogleTest take its flags first, then runs the tests with Qt's messages as failures.
 */
#include <rig/Application.h>
#include <support/Messages.h>

#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    testing::InitGoogleTest(&argc, argv);
    const auto application = standin::makeApplication(argc, argv);
    failOnQtWarnings();
    return RUN_ALL_TESTS();
}
