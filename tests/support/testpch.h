#pragma once
#ifdef __cplusplus
#include "cmake/pch.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#endif
